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
        c.flat(6 + 20 * (2 * drop / 14.3) ** 0.5, stars=False)  # past where the fall lands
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
    c.save_point()
    run_up(c, 2, drop=5)
    c.hop("pillar", height=2.0)
    run_up(c, 2.5, length=10)
    c.falling_spikes(3)
    c.pit(8, danger="static", depth=2)
    c.flat(34)
    run_up(c, 2, drop=4)
    c.pit(7, depth=2.5)
    c.flat(34)
    c.save_point()
    run_up(c, 2)
    c.hop("spikes")
    run_up(c, 2, drop=4, length=10)
    c.falling_spikes(3)
    c.pit(9, danger="bobber", depth=3)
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
    c.save_point()
    run_up(c, 2, length=10)
    c.maces(5, spacing=6)
    c.pit(8, danger="saw", depth=2)
    c.flat(34)
    run_up(c, 2, drop=4)
    c.hop("saw", move=1.0)
    run_up(c, 2, length=10)
    c.maces(3, spacing=7)
    c.pit(8, danger="bat", depth=3)
    c.flat(34)
    c.save_point()
    run_up(c, 2, drop=4)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    run_up(c, 2, length=10)
    c.maces(4, spacing=6)
    c.flat(4)
    c.home()
    return c


def beam_and_lift():
    c = Course("beam-and-lift", 400, height=36, ground=5.0, start=13.5,
               summary="the lever turns the mirror and the beam opens the gate; the key, the "
               "plate lift, the spring and the pits beyond")
    c.laser_start()
    c.key_door()
    run_up(c, 2)
    c.pit(8, danger="bee", depth=2.5)
    c.flat(34)
    c.plate_lift(rise=6)
    c.flat(8)
    c.save_point()
    run_up(c, 2, drop=4)
    c.pit(7, danger="saw", depth=2)
    c.flat(34)
    run_up(c, 2, length=10)
    c.maces(3)
    c.flat(4)
    c.spring_wall(rise=6)
    c.flat(12)
    c.save_point()
    run_up(c, 2, drop=5)
    c.hop("pillar")
    run_up(c, 2, drop=3)
    c.pit(8, danger="static", depth=2)
    c.flat(34)
    c.save_point()
    c.island_lift(rise=5)
    c.flat(12)
    run_up(c, 2, drop=6)
    c.pit(9, danger="bee", depth=2.5)
    c.flat(34)
    c.home()
    return c


def cart_canyon():
    c = Course("cart-canyon", 400, height=30, ground=6.0,
               summary="two cart rides over spiked canyons, a spring, a teleport up the "
               "cliff, a shooter's pit and falling spikes")
    c.flat(12)
    c.cart_ride()
    c.flat(14)
    run_up(c, 2)
    c.pit(10, danger="shooter", depth=2.5)
    c.flat(34)
    c.save_point()
    c.falling_spikes(4)
    c.spring_wall(rise=6)
    c.flat(14)
    run_up(c, 2, drop=4)
    c.hop("saw")
    c.cart_ride(width=26)
    c.flat(14)
    c.save_point()
    c.teleport_wall(rise=6)
    c.flat(14)
    run_up(c, 2, drop=6)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    c.save_point()
    run_up(c, 2, length=10)
    c.maces(4, spacing=6)
    c.pit(9, danger="bee", depth=2.5)
    c.flat(34)
    run_up(c, 2, drop=4)
    c.hop("thorns")
    c.home()
    return c


def lift_and_teleport_heights():
    c = Course("lifts-and-teleports", 400, height=36, ground=5.0,
               summary="plate lifts and teleports up the heights, walkers, bobbers and "
               "maces on the way down")
    c.flat(12)
    c.plate_lift(rise=5)
    c.flat(6)
    run_up(c, 2)
    c.pit(8, danger="walker", depth=1.5)
    c.flat(34)
    c.teleport_wall(rise=6)
    c.flat(14)
    c.save_point()
    run_up(c, 2, drop=3)
    c.pit(6, danger="bobber", depth=3)
    c.flat(34)
    c.key_door()
    c.plate_lift(rise=5)
    c.flat(10)
    c.save_point()
    run_up(c, 2, drop=6, length=10)
    c.maces(4, spacing=6)
    c.pit(8, danger="bat", depth=3)
    c.flat(34)
    run_up(c, 2, drop=5)
    c.hop("thorns")
    c.cloud_bridge(5)
    c.flat(8)
    c.save_point()
    run_up(c, 2)
    c.pit(9, danger="gunner", depth=3)
    c.flat(34)
    run_up(c, 2, drop=4)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    c.teleport_wall(rise=5)
    c.flat(14)
    c.home()
    return c


def box_and_clouds():
    c = Course("box-and-clouds", 400, height=28, ground=5.0,
               summary="a box holds the gate's plate down; cloud bridges over spikes, a "
               "gunner and a bee in their pits, falling spikes")
    c.flat(10)
    c.box_gate()
    c.cloud_bridge(4)
    c.flat(10)
    run_up(c, 2)
    c.pit(9, danger="gunner", depth=3)
    c.flat(34)
    c.save_point()
    c.falling_spikes(3)
    c.cloud_bridge(6)
    c.flat(8)
    run_up(c, 2)
    c.pit(9, danger="bee", depth=2.5)
    c.flat(34)
    c.save_point()
    c.box_gate()
    c.cloud_bridge(5)
    c.flat(8)
    run_up(c, 2, drop=4)
    c.hop("saw")
    run_up(c, 2)
    c.pit(8, danger="spikes", depth=2)
    c.flat(34)
    c.save_point()
    run_up(c, 2, length=10)
    c.maces(3)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    run_up(c, 2, drop=4)
    c.hop("pillar")
    c.save_point()
    c.box_gate()
    c.cloud_bridge(6)
    c.flat(8)
    c.home()
    return c


def machine_road():
    c = Course("machine-road", 500, height=40, ground=5.0, start=13.5,
               summary="every machine on one long road: the beam gate, the box gate, the "
               "plate lift, the cart, the spring, the teleport, the key door and the "
               "clouds, between maces, saws and monsters")
    c.laser_start()
    run_up(c, 2)
    c.pit(8, danger="walker", depth=1.5)
    c.flat(34)
    c.box_gate()
    c.cloud_bridge(4)
    c.flat(8)
    c.save_point()
    c.plate_lift(rise=5)
    c.flat(8)
    c.cart_ride()
    c.flat(14)
    c.save_point()
    run_up(c, 2, length=10)
    c.maces(3)
    c.flat(4)
    c.spring_wall(rise=6)
    c.flat(12)
    c.key_door()
    run_up(c, 2)
    c.pit(9, danger="gunner", depth=3)
    c.flat(34)
    c.save_point()
    c.teleport_wall(rise=5)
    c.flat(14)
    run_up(c, 2, drop=8)
    c.hop("thorns")
    run_up(c, 2, drop=4)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    c.home()
    return c


def island_shafts():
    c = Course("island-shafts", 500, height=44, ground=5.0,
               summary="island lifts and platform lifts up spiked shafts, with walkers, "
               "bats and saws between them")
    c.flat(12)
    c.island_lift(rise=6)
    c.flat(14)
    run_up(c, 2)
    c.pit(8, danger="walker", depth=1.5)
    c.flat(34)
    c.plate_lift(rise=5, platform=True)
    c.flat(10)
    c.save_point()
    run_up(c, 2, drop=4)
    c.pit(8, danger="bat", depth=3)
    c.flat(34)
    c.island_lift(rise=6)
    c.flat(12)
    c.save_point()
    run_up(c, 2, drop=5)
    c.hop("saw")
    c.falling_spikes(3)
    c.plate_lift(rise=5, platform=True)
    c.flat(10)
    run_up(c, 2, drop=6)
    c.pit(8, danger="bobber", depth=3)
    c.flat(34)
    c.island_lift(rise=5)
    c.flat(12)
    c.save_point()
    run_up(c, 2, drop=6)
    c.pit(10, danger="shooter", depth=2.5)
    c.flat(34)
    c.home()
    return c


def thorn_gauntlet():
    c = Course("thorn-gauntlet", 500, height=32, ground=5.0,
               summary="every monster in a row: thorns, walkers, bats, bees, a follower, "
               "a bobber, a gunner and a shooter, with maces and saws between")
    c.flat(12)
    c.hop("thorns")
    run_up(c, 2)
    c.pit(8, danger="walker", depth=1.5)
    c.flat(34)
    run_up(c, 2, length=10)
    c.maces(3)
    c.pit(8, danger="bat", depth=3)
    c.flat(34)
    c.save_point()
    run_up(c, 2)
    c.pit(9, danger="bee", depth=2.5)
    c.flat(34)
    run_up(c, 2, drop=4)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    c.save_point()
    run_up(c, 2)
    c.hop("saw")
    run_up(c, 2, drop=4)
    c.pit(6, danger="bobber", depth=3)
    c.flat(34)
    c.cloud_bridge(5)
    c.flat(8)
    run_up(c, 2)
    c.pit(9, danger="gunner", depth=3)
    c.flat(34)
    c.save_point()
    run_up(c, 2, drop=6, length=10)
    c.falling_spikes(4)
    c.pit(10, danger="shooter", depth=2.5)
    c.flat(34)
    run_up(c, 2, drop=4)
    c.hop("pillar")
    c.save_point()
    run_up(c, 2, length=10)
    c.maces(4, spacing=6)
    c.pit(8, danger="static", depth=2)
    c.flat(34)
    c.home()
    return c


def cliff_descent():
    c = Course("cliff-descent", 500, height=40, ground=30.0,
               summary="down a high cliff ledge by ledge, over spike pits, bats and bobbers, "
               "under maces and falling spikes")
    c.flat(14)
    c.pit(7, depth=2.5)
    c.flat(34)
    run_up(c, 2, drop=6, length=10)
    c.maces(3)
    c.pit(8, danger="bat", depth=3)
    c.flat(34)
    c.save_point()
    run_up(c, 2, drop=6)
    c.pit(6, danger="bobber", depth=3)
    c.flat(34)
    run_up(c, 2, drop=5, length=10)
    c.falling_spikes(4)
    c.pit(9, danger="static", depth=2)
    c.flat(34)
    c.save_point()
    run_up(c, 2, drop=6)
    c.hop("saw")
    run_up(c, 2, drop=4)
    c.pit(10, danger="walker", depth=1.5)
    c.flat(34)
    run_up(c, 2, drop=5)
    c.pit(9, danger="gunner", depth=3)
    c.flat(34)
    c.save_point()
    run_up(c, 2, drop=4, length=10)
    c.maces(3)
    c.pit(8, danger="saw", depth=2)
    c.flat(34)
    run_up(c, 2, drop=4)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    c.home()
    return c


def cart_and_island_hops():
    c = Course("carts-and-islands", 500, height=44, ground=5.0,
               summary="three cart rides over spiked canyons, island lifts and springs "
               "between them, a follower and a shooter in their pits")
    c.flat(12)
    c.cart_ride()
    c.flat(14)
    c.island_lift(rise=6)
    c.flat(12)
    c.save_point()
    c.cart_ride(width=26)
    c.flat(14)
    c.spring_wall(rise=6)
    c.flat(12)
    run_up(c, 2, drop=4)
    c.pit(10, danger="follower", depth=2)
    c.flat(34)
    c.save_point()
    c.cart_ride(width=30)
    c.flat(14)
    c.island_lift(rise=5)
    c.flat(12)
    run_up(c, 2, drop=6)
    c.pit(10, danger="shooter", depth=2.5)
    c.flat(34)
    c.home()
    return c


def key_vaults():
    c = Course("key-vaults", 500, height=40, ground=5.0, start=13.5,
               summary="vault after vault: the beam gate, keys and key doors, box gates and "
               "lifts, with a saw, a bee and thorns between")
    c.laser_start()
    c.key_door()
    c.box_gate()
    run_up(c, 2)
    c.pit(8, danger="saw", depth=2)
    c.flat(34)
    c.key_door()
    c.plate_lift(rise=5, platform=True)
    c.flat(10)
    c.save_point()
    run_up(c, 2, drop=4)
    c.pit(9, danger="bee", depth=2.5)
    c.flat(34)
    c.box_gate()
    c.key_door()
    c.plate_lift(rise=5)
    c.flat(10)
    c.save_point()
    run_up(c, 2, drop=6)
    c.hop("thorns")
    c.teleport_wall(rise=5)
    c.flat(14)
    run_up(c, 2, drop=4)
    c.pit(8, depth=2.5)
    c.flat(34)
    c.home()
    return c


def spring_heights():
    c = Course("spring-heights", 500, height=56, ground=5.0,
               summary="springs, island lifts and a teleport up to the heights, saws and "
               "bees on the ledges, then ledge by ledge back down past the maces")
    c.flat(12)
    c.spring_wall(rise=6)
    c.flat(12)
    run_up(c, 2)
    c.pit(8, danger="saw", depth=2)
    c.flat(34)
    c.island_lift(rise=6)
    c.flat(12)
    c.save_point()
    c.spring_wall(rise=6)
    c.flat(12)
    run_up(c, 2)
    c.pit(9, danger="bee", depth=2.5)
    c.flat(34)
    c.teleport_wall(rise=6)
    c.flat(14)
    c.save_point()
    run_up(c, 2, drop=6, length=10)
    c.maces(4, spacing=6)
    c.pit(8, danger="bat", depth=3)
    c.flat(34)
    run_up(c, 2, drop=8)
    c.hop("saw")
    run_up(c, 2, drop=8)
    c.pit(8, danger="walker", depth=1.5)
    c.flat(34)
    c.home()
    return c


LEVELS = {"spike-terraces": spike_terraces, "mace-foundry": mace_foundry,
          "beam-and-lift": beam_and_lift, "cart-canyon": cart_canyon,
          "lifts-and-teleports": lift_and_teleport_heights,
          "box-and-clouds": box_and_clouds, "machine-road": machine_road,
          "island-shafts": island_shafts, "thorn-gauntlet": thorn_gauntlet,
          "cliff-descent": cliff_descent, "carts-and-islands": cart_and_island_hops,
          "key-vaults": key_vaults, "spring-heights": spring_heights}

if __name__ == "__main__":
    for name in sys.argv[1:] or LEVELS:
        LEVELS[name]().write(OUT)
