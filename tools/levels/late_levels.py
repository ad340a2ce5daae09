"""Builds the late levels of the campaign: content/levels/NAME.tmj and NAME.script.

    python3 tools/levels/late_levels.py [NAME...]

The maps stay editable in Tiled; once edited there, a level is no longer rebuilt from here
(drop it from LEVELS).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from course import Course  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "levels")


def run_up(c, rise=2.0, drop=0.0, length=14):
    """Down a step, against the next wall and up it, then a run-up: the ball's time is
    known again before every jump."""
    if drop:
        c.flat(6)
        c.down(drop)
        c.flat(8, stars=False)
        c.star(c.x - 1, c.h + 0.6)
    c.up(rise)
    c.flat(length)


def spike_terraces():
    c = Course("spike-terraces", 400, summary="up the terraces, over spike pits and thorns, "
               "under the falling spikes")
    c.flat(14)
    c.pit(6)
    c.flat(34)
    run_up(c, 2, length=10)
    c.falling_spikes(3)
    c.pit(7, danger="static")
    c.flat(34)
    c.save_point()
    run_up(c, 2)
    c.hop("thorns")
    run_up(c, 2, drop=3)
    c.pit(8, danger="walker", depth=1.5)
    c.flat(34)
    run_up(c, 2.5, length=8)
    c.falling_spikes(4)
    c.save_point()
    run_up(c, 2, drop=2)
    c.hop("spikes")
    run_up(c, 2)
    c.pit(6, danger="bobber", depth=3)
    c.flat(34)
    c.home()
    return c


def mace_foundry():
    c = Course("mace-foundry", 400, ground=5.0, summary="under the maces, over saws, bats, "
               "bees, a follower and a shooter in their pits")
    c.flat(10)
    c.maces(3)
    c.pit(7, danger="saw")
    c.flat(34)
    run_up(c, 2, length=10)
    c.maces(4, spacing=6)
    c.pit(8, danger="bat", depth=3)
    c.flat(34)
    c.save_point()
    run_up(c, 2)
    c.hop("saw")
    run_up(c, 2, drop=3)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    c.save_point()
    run_up(c, 2)
    c.pit(9, danger="bee", depth=2.5)
    c.flat(34)
    run_up(c, 2, drop=2, length=8)
    c.maces(2, spacing=8)
    c.pit(10, danger="shooter", depth=2.5)
    c.flat(34)
    c.home()
    return c


LEVELS = {"spike-terraces": spike_terraces, "mace-foundry": mace_foundry}

if __name__ == "__main__":
    for name in sys.argv[1:] or LEVELS:
        LEVELS[name]().write(OUT)
