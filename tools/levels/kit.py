"""The level kit: builds side-view levels left to right and proves each with a timeline.

A designer's tool: the game and its tests read only the written files. World units, y up, the
map's bottom-left corner at the origin; written as Tiled maps (32 pixels a unit, y down). The
guide is README.md in this folder; the campaign's levels are in worlds.py.
"""
import math
import pathlib

PX = 32
ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "content" / "levels"
BUILD = ROOT / "build"
WORLDS = ("meadow", "canyon", "snow", "caves", "castle")

# The ball, measured with the game (content/ball.json and its controller): it rolls at about
# 19.7 units/s, reached 1.1 s from rest; a jump at that speed flies 27.7 units, its centre
# 3.5 over the take-off; it gets up faces of 3.3 even from rest, climbs slopes up to 1:1 from
# rest and 1:1.5 (4 high) or 1:2 (4 high) only after a run-up of 8.
SPEED = 19.7
JUMP_LENGTH = 27.7
CLIMB = 2.5        # the highest face or pit wall: a player gets out with a margin
# A crest whose radius is under v^2/g throws a ball rolling at full speed into the air; for a
# round hill h high over n that is n^2 < LAUNCH h (an S-curve dh over n: n^2 < LAUNCH dh / 4).
LAUNCH = 2 * math.pi ** 2 * SPEED ** 2 / (9.81 * 3)
STEEP = 1.6        # a slope this steep (rise over run) needs a run-up
BALL = 0.5         # the ball's radius

# The HUD's boxes along the top of the screen (game/gameplay/GamePlayHud.cpp), in pixels of a
# screen at scale 1, which both 1280x720 and 720x1280 are: (anchor x, left, top, right, bottom)
# with left and right from the anchor (0: the left edge, 0.5: the centre, 1: the right edge).
HUD_BOXES = (
    (0, 20, 20, 202, 108),       # pause and restart
    (0, 20, 120, 310, 196),      # portrait and health
    (0.5, -140, 20, 140, 96),    # stars to collect
    (1, -180, 20, -20, 224),     # hearts, door keys, treasure keys
)
# The level camera (game/gameplay/CameraMovement): half the view's height is 4.21875 units at
# 16:9 and whatever keeps it 9 units wide in portrait; it aims kLookAbove over the height the
# ball last stood at and follows with a smoothing of 0.3 s.
VIEWS = {"16:9": (1280, 720), "portrait": (720, 1280)}
DESIGN_HALF = 4.21875
MIN_HALF_WIDTH = 4.5
LOOK_ABOVE = 1.0
SMOOTH_TIME = 0.3
LEAD_SECONDS, MAX_LEAD_SHARE = 0.12, 0.35
RISE_TO_FOLLOW = 4.0
PICKUP_HALF = 0.5   # the drawn size of a star or coin, half of it
HEADROOM = 14.0     # the map reaches this high over its highest ground

# Objects start their clocks when the level is built, this long before the timeline's first
# frame (the opening iris); measured with an island.
BUILD_LEAD = 1.967

FRAME = 1 / 60
SHIFTS = (-2, -1, 1, 2)   # frames every timed line is moved by in the proof's checks
JITTER_FRAMES, JITTER_SEED = 2, 1


class Level:
    """A level being built: the cursor (x, g) walks right along the ground's top line."""

    def __init__(self, name, world, about, ground=5.0, start=2.5):
        assert world in WORLDS, world
        self.name, self.world, self.about = name, world, about
        self.x, self.g = 0.0, ground
        self.top = [(0.0, ground)]   # the ground's top line, left to right
        self.solids = []             # (name, outline): ledges, posts, walls
        self.roofs = []              # the under lines of cave roofs
        self.objects = []            # see obj()
        self.paths = []              # (name, points, class)
        self.plan = []               # the timeline: (wait or None, [(seconds, action)])
        self.star_xs = []            # stars asked for, put on the traced path
        self.pickup_xs = []          # (class, x, props), likewise
        self.tuned = []              # (object, kind, x): timed to the ball's passing
        self.notes = []
        self.start = start
        self.g0 = ground
        self.counter = {}
        self.limit = 150             # game seconds a play may take
        self.coins_owned = 0         # coins the player needs (boss boosts)
        self.extra_proofs = {}       # suffix -> (plan, coins): more timelines of the level
        self.go(0, "right")

    def label(self, kind):
        self.counter[kind] = self.counter.get(kind, 0) + 1
        return f"{kind}-{self.counter[kind]}"

    # --- the ground ---------------------------------------------------------------------
    def to(self, x, y):
        """The ground's top line runs straight on to (x, y)."""
        assert y >= 1.0, f"{self.name}: the ground at x={x:.1f} goes down to {y:.1f}"
        last = self.top[-1]
        if (x, y) != last:
            if len(self.top) > 1 and self.top[-2][1] == last[1] == y and x > last[0]:
                self.top[-1] = (x, y)  # one edge for one level stretch
            else:
                self.top.append((x, y))
        self.x, self.g = x, y
        return self

    def flat(self, n):
        return self.to(self.x + n, self.g)

    def ramp(self, dh, n):
        """A straight slope to dh higher (lower for dh < 0) over n."""
        return self.to(self.x + n, self.g + dh)

    def curve(self, dh, n):
        """An S-curve from level ground to level ground dh higher (or lower) over n, or over
        as much more as keeps a ball at full speed on the ground."""
        n = max(n, math.sqrt(LAUNCH * abs(dh) / 4))
        x0, g0 = self.x, self.g
        count = max(3, int(round(n)))
        for i in range(1, count + 1):
            t = i / count
            self.to(x0 + n * t, round(g0 + dh * (1 - math.cos(math.pi * t)) / 2, 3))
        self.g = g0 + dh
        return self

    def hill(self, h, n):
        """A round hill h high over n (a hollow for h < 0), back to the same height; over as
        much more as keeps a ball at full speed on the ground."""
        n = max(n, math.sqrt(LAUNCH * abs(h)))
        x0, g0 = self.x, self.g
        count = max(4, int(round(n)))
        for i in range(1, count + 1):
            t = i / count
            self.to(x0 + n * t, round(g0 + h * (1 - math.cos(2 * math.pi * t)) / 2, 3))
        self.g = g0
        return self

    def waves(self, h, n, count, stars=0):
        """Rolling ground: count round hills h high over n in all (or more, see hill), a star
        on each crest while stars last."""
        length = max(n / count, math.sqrt(LAUNCH * abs(h)))
        for i in range(count):
            if i < stars:
                self.star(self.x + length / 2)
            self.hill(h, length)
        return self

    def face(self, dh):
        """A vertical face up or down (a step), at most CLIMB where the ball comes back."""
        return self.to(self.x, self.g + dh)

    def ground_at(self, x):
        """The height of the ground's top line under x (the higher where it is vertical)."""
        best = None
        for (xa, ya), (xb, yb) in zip(self.top, self.top[1:]):
            if xa <= x <= xb:
                y = max(ya, yb) if xb == xa else ya + (yb - ya) * (x - xa) / (xb - xa)
                best = y if best is None else max(best, y)
        return best if best is not None else self.top[-1][1]

    def surface_at(self, x):
        """The highest standing surface under x: the ground or a ledge."""
        best = self.ground_at(x)
        for _, outline in self.solids:
            xs = [p[0] for p in outline]
            if min(xs) <= x <= max(xs):
                best = max(best, max(p[1] for p in outline))
        return best

    def solid(self, outline, name="ledge"):
        """A terrain polygon of its own, by its outline."""
        self.solids.append((self.label(name), outline))

    def block(self, x0, x1, bottom, top, name="ledge"):
        self.solid([(x0, bottom), (x1, bottom), (x1, top), (x0, top)], name)

    def roof(self, x0, headroom):
        """A cave roof from x0 to here, headroom over the ground, following it; it hangs from
        the map's top."""
        under = []
        for x in [x0] + [p[0] for p in self.top if x0 < p[0] < self.x] + [self.x]:
            y = self.ground_at(x) + headroom
            if under and under[-1][0] == x:
                under[-1] = (x, max(y, under[-1][1]))
            elif not under or under[-1] != (x, y):
                under.append((x, y))
        self.roofs.append(under)
        return self

    # --- objects ------------------------------------------------------------------------
    def obj(self, cls, x, y, w=0.0, h=0.0, centred=False, rotation=0, name=None, **props):
        """An object: a point at (x, y), or a w x h rectangle from (x, y) up (centred: around
        (x, y)); props are its custom properties (("path", NAME) for an object reference)."""
        o = {"class": cls, "name": name or self.label(stem(cls)), "x": x, "y": y, "w": w,
             "h": h, "props": props, "centred": centred, "rotation": rotation}
        self.objects.append(o)
        return o

    def path(self, points, cls="", name=None):
        """A polyline: a route that objects name, or an object drawn as one (cls)."""
        name = name or self.label("path")
        self.paths.append((name, points, cls))
        return ("path", name)

    def star(self, x=None, air=False):
        """A star on the ball's way where it first rolls on the ground from x on (default:
        here); air: where it first passes x, in the air or on a platform."""
        self.star_xs.append((self.x if x is None else x, air))

    def stars(self, x0, x1, count):
        for i in range(count):
            self.star(x0 + (x1 - x0) * (i + 0.5) / count)

    def pickup(self, cls, x=None, **props):
        """A pickup (coin, key, trapped ball, advert reward) on the way, like a star."""
        self.pickup_xs.append((cls, self.x if x is None else x, props))

    def coins(self, x0, x1, count):
        for i in range(count):
            self.pickup("ObjectCoin", x0 + (x1 - x0) * (i + 0.5) / count)

    def tune(self, o, kind, x):
        """Times a cycling object (kind "mace") to the ball's passing of x on the traced play."""
        self.tuned.append((o, kind, x))

    # --- the timeline -------------------------------------------------------------------
    def when(self, x, lines, back=False):
        """Once the ball passes x (going left when back): (seconds after, action) lines."""
        self.plan.append((("x", "<=" if back else ">=", round(x, 2)), lines))

    def go(self, x, direction, back=False):
        self.when(x, [(0, direction)], back)

    def jump(self, x, direction="right", hold=0.35, back=False):
        """A jump once the ball passes x, held a while: a ball a frame off the ground still
        jumps as it lands."""
        self.when(x, [(0, f"{direction} jump"), (hold, direction)], back)

    def pause(self, x, seconds, direction="right"):
        """Lets go once the ball passes x, rolls on after seconds."""
        self.when(x, [(0, "none"), (seconds, direction)])

    def script(self, plan=None, seconds=None):
        """The timeline's text; seconds: how long its play takes, noted in its head."""
        plan = self.plan if plan is None else plan
        text = [f"# {self.name}: {self.about}"] + [f"# {n}" for n in self.notes]
        text.append("# Made by tools/levels/worlds.py; a 'when' line waits for the ball there.")
        if seconds is not None:
            text.append(f"# completes in {seconds:.2f} s")
        for wait, lines in plan:
            if wait:
                text.append("when {} {} {:g}".format(*wait))
            for t, action in lines:
                text.append(f"{t:.3f} {action}" if t else f"0 {action}")
        return "\n".join(text) + "\n"

    # --- output -------------------------------------------------------------------------
    def width(self):
        return int(math.ceil(self.x))

    def height(self):
        highest = max([y for _, y in self.top] +
                      [y for _, outline in self.solids for _, y in outline])
        return int(math.ceil(highest + HEADROOM))

    def ground_pieces(self, longest=60.0):
        """The ground under its top line as polygons about `longest` long, split at level
        stretches."""
        pieces, current = [], [self.top[0]]
        for point in self.top[1:]:
            current.append(point)
            if point[0] - current[0][0] >= longest and current[-2][1] == point[1]:
                pieces.append(current)
                current = [point]
        if len(current) > 1:
            pieces.append(current)
        return [[(p[0][0], 0.0), (p[-1][0], 0.0)] + p[::-1] for p in pieces]

    def tmj(self, placed=()):
        """The map; placed: (class, name, x, y, props) of the stars and pickups."""
        W, H = self.width(), self.height()
        ids = iter(range(1, 1000000))

        def py(y):
            return round((H - y) * PX, 2)

        def base(name, cls, x, y, w=0.0, h=0.0):
            return {"id": next(ids), "name": name, "type": cls, "x": round(x * PX, 2), "y": py(y),
                    "width": round(w * PX, 2), "height": round(h * PX, 2), "rotation": 0,
                    "visible": True}

        def shape(name, points, cls="Terrain", key="polygon"):
            x0, y0 = points[0]
            o = base(name, cls, x0, y0)
            o[key] = [{"x": round((x - x0) * PX, 2), "y": round((y0 - y) * PX, 2)}
                      for x, y in points]
            return o

        terrain = [shape(f"ground-{i + 1}", p) for i, p in enumerate(self.ground_pieces())]
        terrain += [shape(name, outline) for name, outline in self.solids]
        terrain += [shape(f"roof-{i + 1}", [(u[-1][0], H), (u[0][0], H)] + u)
                    for i, u in enumerate(self.roofs)]
        path_ids, paths = {}, []
        for name, points, cls in self.paths:
            o = shape(name, points, cls, "polyline")
            path_ids[name] = o["id"]
            paths.append(o)
        objects = [dict(base("map-config", "MapConfig", 1, 1), point=True),
                   base("ball", "Ball", self.start - 0.5, self.g0 + 1, 1, 1)]
        pickups = [{"class": cls, "name": name, "x": x, "y": y, "w": 0, "h": 0, "props": props,
                    "centred": False, "rotation": 0} for cls, name, x, y, props in placed]
        for o in self.objects + pickups:
            if o["class"] == "ObjectBall":  # a trapped ball: a 1.6 square on its point
                o = dict(o, w=1.6, h=1.6, centred=True)
            if o["w"] or o["h"]:
                top = o["y"] + (o["h"] / 2 if o["centred"] else o["h"])
                left = o["x"] - (o["w"] / 2 if o["centred"] else 0)
                t = base(o["name"], o["class"], left, top, o["w"], o["h"])
            else:
                t = dict(base(o["name"], o["class"], o["x"], o["y"]), point=True)
            t["rotation"] = o["rotation"]
            props = [property_json(k, v, path_ids) for k, v in o["props"].items()]
            if props:
                t["properties"] = props
            objects.append(t)
        borders = [base("left", "Border", -1, H + 1, 1, H + 2),
                   base("right", "Border", W, H + 1, 1, H + 2),
                   base("bottom", "Border", 0, 0, W, 1), base("top", "Border", 0, H + 1, W, 1)]

        def layer(i, name, objs):
            return {"id": i, "name": name, "type": "objectgroup", "objects": objs,
                    "opacity": 1, "visible": True, "x": 0, "y": 0, "draworder": "topdown"}

        return {"compressionlevel": -1, "width": W, "height": H, "infinite": False,
                "nextlayerid": 5, "nextobjectid": next(ids), "orientation": "orthogonal",
                "renderorder": "right-down", "tiledversion": "1.10.2", "tilewidth": PX,
                "tileheight": PX, "tilesets": [], "type": "map", "version": "1.10",
                "properties": [{"name": "world", "type": "string", "value": self.world}],
                "layers": [layer(1, "terrain", terrain), layer(2, "objects", objects),
                           layer(3, "paths", paths), layer(4, "borders", borders)]}


def stem(cls):
    """A name stem for objects of a class: ObjectMonsterFly1 -> monster-fly1."""
    name = cls[6:] if cls.startswith("Object") else cls
    out = ""
    for c in name:
        out += ("-" if out and c.isupper() else "") + c.lower()
    return out


def property_json(name, value, path_ids):
    if isinstance(value, tuple):  # ("path", NAME): the polyline object of that name
        return {"name": name, "type": "object", "value": path_ids[value[1]]}
    kind = {bool: "bool", int: "int", float: "float"}.get(type(value), "string")
    return {"name": name, "type": kind, "value": value}
