"""The level kit's height pieces keep a way back and room for the ball: built alone, without
the game (tools/levels/pieces.py)."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "levels"))

import kit  # noqa: E402
import pieces  # noqa: E402

# A ball rolling on the ground under an edge: its height and a margin.
UNDER = 2 * kit.BALL + 0.2


def course(ground=12.0):
    l = pieces.Course("probe", "meadow", "a probe", ground=ground)
    l.begin()
    return l


def solid(l, name):
    return next(outline for label, outline in l.solids if label.startswith(name))


class ForkTest(unittest.TestCase):
    CASES = [  # floor, drop, danger below
        (16.0, 5.0, "saw"),
        (12.0, 6.0, "thorns"),
        (20.0, 4.0, "hanger"),
    ]

    def test_both_ways_meet_again_within_a_climb(self):
        for floor, drop, below in self.CASES:
            with self.subTest(floor=floor, drop=drop, below=below):
                l = course()
                start, before = l.x, l.g
                l.fork(floor, drop, below)
                ledge = solid(l, "ledge")
                x0, x1 = min(p[0] for p in ledge), max(p[0] for p in ledge)
                top, bottom = max(p[1] for p in ledge), min(p[1] for p in ledge)
                # A ball that does not jump rolls on under the ledge's edge into the lower way.
                self.assertGreaterEqual(bottom - l.ground_at(x0), UNDER)
                self.assertAlmostEqual(l.ground_at(x0 + 10), before - drop, delta=drop / 2)
                # Off the ledge's end: at most a climb down onto the way out, which rises on to
                # the ledge's height, and a ball coming up under the end passes it.
                self.assertLessEqual(top - l.ground_at(x1), kit.CLIMB + 1e-6)
                self.assertGreaterEqual(bottom - l.ground_at(x1), UNDER)
                self.assertAlmostEqual(l.g, top)
                self.assertGreater(x0, start)


class TunnelTest(unittest.TestCase):
    CASES = [  # depth, headroom, what is inside
        (6.5, 5.0, lambda l: l.flat(30)),
        (6.5, 5.0, lambda l: l.pit(10)),
        (8.5, 7.0, lambda l: l.icicles(5)),
    ]

    def test_the_hill_leaves_its_headroom_over_the_way_through(self):
        for depth, headroom, inside in self.CASES:
            with self.subTest(depth=depth, headroom=headroom):
                l = course()
                before = l.g
                l.tunnel(inside, depth, headroom)
                hill = solid(l, "hill")
                x0, x1 = min(p[0] for p in hill), max(p[0] for p in hill)
                under = min(p[1] for p in hill)
                floor = max(l.ground_at(x0 + (x1 - x0) * i / 50) for i in range(51))
                self.assertGreaterEqual(under - floor, headroom - 1e-6)
                # Wide enough for the pieces inside: it starts where the way down ends.
                self.assertAlmostEqual(l.ground_at(x0), before - depth)
                self.assertAlmostEqual(l.g, before)


class StairsTest(unittest.TestCase):
    CASES = [  # the flight, the way its faces go
        ("stairs_down", -1),
        ("stairs_up", 1),
    ]

    def test_every_face_is_a_climb_back(self):
        for piece, way in self.CASES:
            with self.subTest(piece=piece):
                l = course(20.0)
                x = l.x
                getattr(l, piece)(3)
                faces = [b[1] - a[1] for a, b in zip(l.top, l.top[1:])
                         if a[0] == b[0] and a[0] >= x]
                self.assertEqual(len(faces), 3)
                self.assertTrue(all(0 < f * way <= kit.CLIMB for f in faces), faces)


if __name__ == "__main__":
    unittest.main()
