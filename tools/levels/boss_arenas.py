"""Builds the second arenas of the bosses: content/levels/NAME.tmj.

    python3 tools/levels/boss_arenas.py [NAME...]

The boss keeps to the floor it stands on and lands wherever the ball is, so every arena
keeps one flat floor under all the ball can reach; what the ball stands on above it is
clouds, which the boss passes through. Their timelines (NAME.script) are written by hand.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tmj import Map  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "levels")
FLOOR = 4.0
WALL = 3.0  # thickness of the side walls
WALL_TOP = 16.0


def arena(width, height=20):
    """The floor, the side walls, the map's config and the level label."""
    m = Map(width, height)
    m.ground("floor", 0, width, FLOOR)
    m.ground("left-wall", 0, WALL, WALL_TOP)
    m.ground("right-wall", width - WALL, width, WALL_TOP)
    m.point("MapConfig", "map-config", 1, 6)
    m.point("ObjectLevel", "level-label", width / 2, 12)
    return m


def coins(m, xs):
    for i, x in enumerate(xs, start=1):
        m.point("ObjectCoin", f"coin-{i}", x, FLOOR + 0.6)


def clouds(m, name, x0, count, bottom):
    for i in range(count):
        m.rect("ObjectCloud", f"{name}-{i + 1}", x0 + 3 * i, bottom, 3, 0.8)


def boost(damage_price, health_price, **fields):
    return {"m_itemDamage.price": damage_price, "m_itemDamage.ratio": 2,
            "m_itemDamage.active": True, "m_itemHealth.price": health_price,
            "m_itemHealth.ratio": 2, "m_itemHealth.active": True, **fields}


def boss1_quarry():
    """Spiked quarry pits along both walls with clouds over them: the ball waits on a cloud
    until it vanishes, and the stomps are drops from the clouds."""
    width = 40
    m = arena(width)
    pit = 6.0
    m.rect("ObjectFlax", "spikes-left", WALL, FLOOR - 0.25, pit, 0.5)
    m.rect("ObjectFlax", "spikes-right", width - WALL - pit, FLOOR - 0.25, pit, 0.5)
    clouds(m, "cloud-left", WALL, 2, FLOOR + 2.2)
    clouds(m, "cloud-right", width - WALL - 6, 2, FLOOR + 2.2)
    m.rect("Ball", "ball", 12, FLOOR, 1, 1)
    coins(m, [11 + 3.6 * i for i in range(6)])
    m.point("ObjectBoss1", "boss", 27.5, FLOOR, **boost(200, 300))
    m.rect("ObjectHome", "home", width / 2 - 1, FLOOR, 2, 2)
    return m


def boss2_ramparts():
    """Saws run along both walls under stairs of clouds, above the line the bullets fly: the
    ball shelters on the ramparts from the shot, but only as long as a cloud holds, and the
    stomps come from high up."""
    width = 34
    m = arena(width)
    side = 8.0
    for name, x0 in (("left", WALL), ("right", width - WALL - side)):
        path = m.path(f"saw-path-{name}", [(x0 + 0.8, FLOOR + 0.6),
                                           (x0 + side - 0.8, FLOOR + 0.6)])
        m.point("ObjectSaw", f"saw-{name}", x0 + 0.8, FLOOR + 0.6, m_path=path,
                m_moveTime=1.8)
    clouds(m, "rampart-left-high", WALL, 1, FLOOR + 4.4)
    clouds(m, "rampart-left-low", WALL + 4, 1, FLOOR + 2.2)
    clouds(m, "rampart-right-low", width - WALL - 7, 1, FLOOR + 2.2)
    clouds(m, "rampart-right-high", width - WALL - 3, 1, FLOOR + 4.4)
    m.rect("Ball", "ball", 12, FLOOR, 1, 1)
    coins(m, [11 + 2.4 * i for i in range(6)])
    m.point("ObjectBoss2", "boss", 22, FLOOR, **boost(250, 400, m_timeStun=4.0))
    m.rect("ObjectHome", "home", width / 2 - 1, FLOOR, 2, 2)
    return m


LEVELS = {"boss1-quarry": boss1_quarry, "boss2-ramparts": boss2_ramparts}

if __name__ == "__main__":
    for name in sys.argv[1:] or LEVELS:
        LEVELS[name]().save(f"{OUT}/{name}.tmj")
