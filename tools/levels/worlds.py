"""The campaign: five worlds of sixteen levels and two bosses each, in order.

    python3 tools/levels/worlds.py [NAME...] [--jobs N]

proves and writes the named levels (all without names) into content/levels, and writes the
default order into content/scenes/level.json and the rescue skins' levels into
content/store/store.json. Needs build/bopli (scripts/build.sh build). See README.md.
"""
import argparse
import json
import multiprocessing
import re
import sys

import kit
import prove
from pieces import Arena, Course

LEVELS = {}   # name -> the function that builds it
ORDER = []    # the default order, names


def level(world, name, about, rescue=False, ground=5.0, background=False):
    """Registers a level of a world: the function lays out its way, once, between the first
    stretch and the home."""
    def register(build):
        def make():
            course = Course(name, world, about, ground=ground, rescue=rescue)
            course.begin(background=background)
            build(course)
            course.home()
            return course
        LEVELS[name] = make
        ORDER.append(name)
        return build
    return register


def boss(world, name, about, kind):
    LEVELS[name] = lambda: Arena(name, world, about, kind)
    ORDER.append(name)


# === Meadow: green hills, the first pits and walkers, keys and a lever ====================

@level("meadow", "roll-and-jump", "roll over the hills, jump the two pits and up the step",
       background=True)
def _(l):
    l.waves(1.0, 36, 2, stars=2)
    l.pit(6)
    l.valley(1.5, 20)
    l.climb(2.0)
    l.pit(7)


@level("meadow", "stars-and-coins", "stars and coins over rolling hills, one pit")
def _(l):
    l.coins(6, 14, 4)
    l.waves(1.5, 48, 3, stars=3)
    l.coins(l.x - 30, l.x - 10, 5)
    l.pit(8)
    l.rise(2, 16).flat(8)
    l.star(l.x - 4)
    l.coins(l.x + 2, l.x + 14, 4)
    l.fall(2, 16)


@level("meadow", "save-point", "up the terraces past a save point, down and over two gaps")
def _(l):
    l.climb(2.0)
    l.save()
    l.waves(1.0, 30, 2, stars=2)
    l.pit(8)
    l.drop(2.0)
    l.valley(1.5, 18)
    l.pit(9)


@level("meadow", "rescue", "three trapped balls to free on the way up the hills", rescue=True)
def _(l):
    l.trapped(l.x - 2)
    l.waves(1.5, 40, 2)
    l.rise(6, 22).flat(8)
    l.pit(8)
    l.trapped(l.x - 4)
    l.rise(10, 26).flat(10)
    l.coins(l.x - 8, l.x, 3)
    l.climb(2.5)
    l.pit(9)
    l.trapped(l.x - 3)


@level("meadow", "hint-and-zoom", "a hint at the first pit, and the view widening over a deep "
       "valley; up the far side to the hilltop", ground=14)
def _(l):
    l.hint()
    l.pit(7)
    l.obj("ObjectZoomCamera", l.x, l.g - 12, 56, 30, m_ratio=1.4, m_time=1.0)
    l.valley(10, 50)
    l.waves(1.0, 24, 2, stars=2)
    l.rise(12, 28).flat(6)
    l.pit(8)


@level("meadow", "spike-pits", "down the terraced hillside, a spiked pit on every terrace",
       ground=33)
def _(l):
    l.pit(8)
    l.fall(9, 24)
    l.pit(10)
    l.stairs_down(2)
    l.pit(11, 2.2)
    l.fall(12, 30)
    l.pit(12)


@level("meadow", "walkers-and-follower", "walkers pace the pits up the hill; a follower waits "
       "in the last, over the top")
def _(l):
    l.pit(10, 2.0, "walker")
    l.rise(12, 28).flat(6)
    l.pit(12, 2.0, "walker")
    l.save()
    l.summit(12, down=6)
    l.pit(12, 2.0, "follower")


@level("meadow", "windy-hill", "two steep banks up the windy hill, taken at speed, and the long "
       "way down", rescue=True)
def _(l):
    l.trapped(l.x - 3)
    l.rise(12, 28)
    l.steep(4, down=8)
    l.trapped(l.x - 6)
    l.pit(8)
    l.rise(10, 26)
    l.steep(5, top=6, down=10)
    l.fall(22, 38)
    l.pit(9, 2.0, "walker")
    l.trapped(l.x - 3)


boss("meadow", "boss1", "the first boss of the meadow", "boss1")


@level("meadow", "key-door", "the key at the foot of the hill, its door in the tunnel "
       "through the top; down past a walker")
def _(l):
    l.key_door()
    l.rise(14, 30)
    l.rise(12, 28)
    l.tunnel(lambda l: l.key_door(run=22))
    l.fall(18, 35)
    l.pit(10, 2.0, "walker")


@level("meadow", "flyers-and-shooter", "down from the heights past flyers, a shooter on a bridge "
       "at the bottom", ground=30)
def _(l):
    l.patrol(1)
    l.fall(9, 24)
    l.pit(9)
    l.save()
    l.patrol(2, 34)
    l.valley(3, 28)
    l.fall(12, 30)
    l.bridge_shooter()


@level("meadow", "saws-and-maces", "saws in the pit and the hollow up the hill, maces over its "
       "top, and the long way down")
def _(l):
    l.pit(10, 2.0, "saw")
    l.rise(16, 33)
    l.maces(2)
    l.save()
    l.rise(14, 30)
    l.fork(18, 5, "saw")
    l.maces(3, spacing=8)
    l.fall(20, 37)


@level("meadow", "clover-dips", "down the hillside from dip to dip, bees in the pit and under "
       "the ledge",
       rescue=True, ground=32)
def _(l):
    l.valley(2.5, 24, star=False)
    l.trapped(l.x - 4)
    l.fall(12, 28)
    l.fork(14, 5, "bee")
    l.valley(3, 28, star=False)
    l.save()
    l.fall(10, 26)
    l.pit(10, 2.0, "bee")
    l.trapped(l.x - 4)
    l.trapped(l.x - 3)


@level("meadow", "lever-meadow", "a gate that the lever behind it opens, then up onto the "
       "high meadow")
def _(l):
    l.lever_gate()
    l.rise(14, 30)
    l.pit(9)
    l.save()
    l.summit(16, down=4)
    l.pit(10, 2.0, "walker")


@level("meadow", "pillar-ridge", "up onto the ridge, over its pillars and thorns, and "
       "down the far end")
def _(l):
    l.rise(16, 33)
    l.hop("pillar")
    l.rise(14, 30)
    l.save()
    l.hop("thorns")
    l.fall(16, 34)
    l.fall(14, 30)
    l.pit(10)


@level("meadow", "brook-hops", "down the hill to the brook, across it from cloud to cloud",
       ground=36)
def _(l):
    l.pit(8)
    l.fall(13, 31)
    l.cloud_hops(2)
    l.save()
    l.fall(15, 33)
    l.lifeboat()
    l.cloud_bridge(4)


@level("meadow", "meadow-run", "a long run over all the meadow has: up the hill, over the saw's "
       "hollow, along the top and down")
def _(l):
    l.pit(10, 2.0, "walker")
    l.steep(4)
    l.rise(12, 28)
    l.save()
    l.maces(2)
    l.fork(below="saw")
    l.rise(10, 26)
    l.key_door()
    l.save()
    l.patrol(1)
    l.hop("pillar")
    l.rise(11, 27)
    l.rewards()
    l.fall(17, 37)
    l.fall(14, 32)
    l.pit(12, 2.0, "bee")


boss("meadow", "boss2", "the meadow's last boss", "boss2")


# === Canyon: red rock, ramps and cliffs, springs, carts and teleports ======================

@level("canyon", "red-ramps", "ramps up the red rock to a mesa, spikes and thorns in its "
       "gulches, and the long slope down", background=True)
def _(l):
    l.ramp(3, 8).flat(10)
    l.pit(10)
    l.rise(16, 33)
    l.steep(5)
    l.pit(10, 2.0, "thorns")
    l.save()
    l.rise(14, 30).flat(6)
    l.fall(18, 36)
    l.pit(12)


@level("canyon", "canyon-springs", "springs throw the ball up the canyon's walls, ledge by "
       "ledge")
def _(l):
    l.spring_cliff(8)
    l.pit(10)
    l.spring_cliff(10)
    l.save()
    l.pit(10, 2.0, "walker")
    l.spring_cliff(9)
    l.hop("pillar")
    l.fall(14, 32)


@level("canyon", "cart-canyon", "a cart over the low canyon, a teleport up the cliff, and a "
       "cart over the high one")
def _(l):
    l.cart_ride()
    l.teleport_wall(14)
    l.save()
    l.rise(12, 28)
    l.cart_ride(26)
    l.fall(10, 28)
    l.hop("thorns")


@level("canyon", "dusty-trail", "saws and walkers down the dusty trail, the "
       "high road over one saw", rescue=True, ground=38)
def _(l):
    l.trapped(l.x - 3)
    l.pit(10, 2.0, "saw")
    l.fall(12, 28)
    l.pit(12, 2.0, "walker")
    l.save()
    l.trapped(l.x - 2)
    l.stairs_down(2)
    l.fork(14, 5, "saw")
    l.fall(14, 32)
    l.hop("saw")
    l.trapped(l.x - 3)


@level("canyon", "mesa-steps", "up the mesa step by step, thorns on the ledges, a spring and a "
       "teleport to its top and the long slide down")
def _(l):
    l.climb(2.5)
    l.hop("thorns")
    l.spring_cliff(10)
    l.save()
    l.pit(10, 2.0, "thorns")
    l.teleport_wall(14)
    l.fall(14, 32)
    l.fall(8, 24)
    l.pit(12)


@level("canyon", "rattler-gulch", "biters in the gulch and under the ledge up "
       "the canyon, a shooter on the bridge "
       "at its head, a hanger on the way down")
def _(l):
    l.pit(10, 2.0, "thorns")
    l.rise(14, 30)
    l.fork(16, 5, "thorns")
    l.save()
    l.rise(12, 28)
    l.bridge_shooter()
    l.fall(18, 36)
    l.pit(10, 2.0, "hanger")


@level("canyon", "gulch-teleports", "walls too high to jump: teleports lead over them, to the "
       "canyon's rim")
def _(l):
    l.teleport_wall(12)
    l.pit(10)
    l.save()
    l.fall(5, 20)
    l.pit(10, 2.0, "walker")
    l.teleport_wall(14)
    l.fall(8, 26)


@level("canyon", "rockfall", "rocks drop from the overhangs on the way up the gorge and down it")
def _(l):
    l.icicles(3)
    l.rise(14, 30)
    l.pit(10)
    l.rise(12, 28)
    l.icicles(4)
    l.save()
    l.pit(10, 2.0, "thorns")
    l.fall(16, 34)
    l.icicles(2)


boss("canyon", "boss1-quarry", "the boss of the quarry", "boss1")


@level("canyon", "canyon-lifts", "plates call the lifts up the cliffs; the long slope home")
def _(l):
    l.plate_lift(10, time=2.5)
    l.pit(10)
    l.save()
    l.plate_lift(8, platform=True)
    l.fall(6, 22)
    l.pit(10, 2.0, "saw")
    l.fall(8, 26)


@level("canyon", "switchback", "the trail winds up and down and up again; a lever opens its "
       "gate", rescue=True)
def _(l):
    l.rise(16, 33).flat(6)
    l.trapped(l.x - 3)
    l.fall(5, 20)
    l.lever_gate()
    l.save()
    l.rise(16, 33)
    l.pit(10, 2.0, "thorns")
    l.trapped(l.x - 4)
    l.fall(6, 22)
    l.rise(6, 22)
    l.trapped(l.x - 6)


@level("canyon", "dune-waves", "dunes rolling up the desert, gunners in the hollows, "
       "one under a ledge")
def _(l):
    l.waves(2, 40, 2, stars=2)
    l.rise(18, 35)
    l.pit(10, 2.0, "gunner")
    l.waves(2.5, 44, 2, stars=2)
    l.save()
    l.rise(16, 33)
    l.fork(14, 5, "gunner")
    l.fall(22, 39)
    l.fall(14, 30)


@level("canyon", "gulch-bridge", "up to the gulch, where the lever raises a bridge over it")
def _(l):
    l.rise(16, 33)
    l.lever_bridge()
    l.save()
    l.rise(14, 30)
    l.pit(10, 2.0, "walker")
    l.fall(16, 34)


@level("canyon", "vulture-flight", "flyers circle over the canyon; up its wall by spring, pits "
       "with saws")
def _(l):
    l.pit(10, 2.0, "saw")
    l.rise(16, 33)
    l.patrol(2, 34)
    l.save()
    l.spring_cliff(10)
    l.patrol(1, 30)
    l.pit(12, 2.0, "bee")
    l.fall(18, 36)


@level("canyon", "sunset-cliffs", "up the cliffs by spring and teleport, down the long slope")
def _(l):
    l.spring_cliff(10)
    l.teleport_wall(20)
    l.pit(10, 2.0, "thorns")
    l.save()
    l.fall(12, 29)
    l.hop("pillar")
    l.fall(14, 31)
    l.pit(12)


@level("canyon", "mine-carts", "a cart through the mine's low gallery, a teleport up the shaft "
       "to the upper tracks, a key door at the end", rescue=True,
       ground=12)
def _(l):
    def gallery(l):
        l.cart_ride()
        l.trapped(l.x - 6)
        l.pit(10, 2.0, "walker")
    l.tunnel(gallery)
    l.save()
    l.teleport_wall(16)
    l.cart_ride(28)
    l.trapped(l.x - 6)
    l.rise(12, 28)
    l.key_door()
    l.trapped(l.x - 4)


@level("canyon", "canyon-run", "a long run through the whole canyon: up its walls, along the "
       "rim and down")
def _(l):
    l.ramp(3, 8).flat(8)
    l.pit(10, 2.0, "thorns")
    l.spring_cliff(10)
    l.save()
    l.icicles(3)
    l.cart_ride()
    l.save()
    l.teleport_wall(14)
    l.bridge_shooter()
    l.fall(14, 32)
    l.pit(12, 2.0, "saw")
    l.rewards()
    l.fall(12, 30)


boss("canyon", "boss2-canyon", "the canyon's last boss", "boss2")


# === Snow: long slopes, icicles, clouds over frozen brooks, islands on the lakes ==========

@level("snow", "snowy-slopes", "from the pass down the long snowy slopes, over a steep bank "
       "and down to the valley", ground=40, background=True)
def _(l):
    l.fall(12, 28)
    l.pit(10)
    l.rise(4, 20)
    l.steep(5)
    l.save()
    l.fall(14, 32)
    l.pit(12, 2.0, "walker")
    l.waves(2, 40, 2, stars=2)
    l.fall(12, 30)


@level("snow", "falling-spikes", "icicles drop as the ball climbs the ice; pillars of ice to hop",
       ground=8)
def _(l):
    l.icicles(3)
    l.hop("pillar")
    l.rise(16, 33)
    l.icicles(4)
    l.save()
    l.teleport_wall(16)
    l.pit(10)
    l.icicles(2, spacing=6)
    l.fall(18, 36)
    l.hop("pillar")


@level("snow", "glacier-hops", "a teleport up onto the glacier, cloud to cloud over its "
       "crevasses, and off its snout")
def _(l):
    l.teleport_wall(18)
    l.rise(16, 33)
    l.cloud_hops(2)
    l.save()
    l.fall(15, 33)
    l.cloud_bridge(5)
    l.fall(17, 35)
    l.pit(12)


@level("snow", "frozen-lake", "islands drift on the holes of the frozen lakes, terrace under "
       "terrace", rescue=True, ground=30)
def _(l):
    l.lifeboat()
    l.trapped(l.x - 4)
    l.fall(10, 26)
    l.save()
    l.lifeboat(18)
    l.trapped(l.x - 4)
    l.stairs_down(2)
    l.fall(6, 22)
    l.pit(10, 2.0, "walker")
    l.trapped(l.x - 4)


@level("snow", "avalanche", "up the mountain, then down it under the falling ice and the maces",
       ground=6)
def _(l):
    l.rise(14, 32)
    l.rise(8, 24)
    l.save()
    l.fall(5, 20)
    l.icicles(3)
    l.fall(7, 24)
    l.maces(3)
    l.save()
    l.fall(6, 22)
    l.pit(12)


@level("snow", "snowdrift-pits", "hangers in the drift and under the ledge, biters under the "
       "snow, a spring up the cornice")
def _(l):
    l.pit(10, 2.0, "hanger")
    l.rise(18, 35)
    l.pit(10, 2.0, "thorns")
    l.save()
    l.spring_cliff(10)
    l.fork(16, 5, "hanger")
    l.fall(18, 36)
    l.valley(2, 20)
    l.hop("thorns")


@level("snow", "frost-bridge", "the lever lifts a bridge; clouds bridge the crevasses down the "
       "icefall", ground=34)
def _(l):
    l.lever_bridge()
    l.fall(11, 27)
    l.save()
    l.cloud_bridge(5)
    l.fall(13, 29)
    l.pit(12, 2.0, "bat")
    l.stairs_down(1)
    l.cloud_bridge(4)


@level("snow", "peak-lifts", "lifts up the peaks, a long way down", rescue=True)
def _(l):
    l.plate_lift(10, time=2.5)
    l.trapped(l.x - 4)
    l.pit(10)
    l.save()
    l.plate_lift(10, time=2.5, platform=True)
    l.trapped(l.x - 4)
    l.fall(9, 25)
    l.pit(10, 2.0, "walker")
    l.fall(11, 27)
    l.trapped(l.x - 6)


boss("snow", "boss1-glacier", "the boss on the glacier", "boss1")


@level("snow", "icicle-alley", "icicles up the gully and in the ice cave, a shooter on the ice "
       "bridge at its top")
def _(l):
    l.icicles(4)
    l.rise(14, 30)
    l.pit(12, 2.0, "hanger")
    l.save()
    l.rise(12, 28)
    l.tunnel(lambda l: l.icicles(5), depth=8.5, headroom=7.0)
    l.bridge_shooter()
    l.fall(18, 36)


@level("snow", "snow-gates", "a gate and its lever at the top, a key and its door in the ice "
       "cave at the bottom",
       ground=38)
def _(l):
    l.lever_gate()
    l.fall(14, 30)
    l.pit(10, 2.0, "walker")
    l.save()
    l.fall(14, 32)
    l.tunnel(lambda l: l.key_door())
    l.pit(12, 2.0, "thorns")


@level("snow", "yeti-tracks", "a follower stalks the pit at the foot of the slope; walkers up "
       "it")
def _(l):
    l.pit(12, 2.0, "follower")
    l.rise(14, 30)
    l.pit(10, 2.0, "walker")
    l.save()
    l.rise(12, 28)
    l.steep(4)
    l.pit(12, 2.0, "walker")
    l.fall(16, 34)


@level("snow", "cold-springs", "springs up the icy walls, icicles on the ledge, down the slopes")
def _(l):
    l.spring_cliff(10)
    l.pit(10, 2.0, "bat")
    l.spring_cliff(9)
    l.save()
    l.icicles(3)
    l.fall(10, 26)
    l.pit(10)
    l.fall(9, 25)


@level("snow", "blizzard-flight", "flyers in the blizzard over the drifts up the slope, and down",
       rescue=True)
def _(l):
    l.patrol(1)
    l.trapped(l.x - 6)
    l.rise(14, 30)
    l.patrol(2, 34)
    l.save()
    l.pit(10, 2.0, "bee")
    l.trapped(l.x - 4)
    l.rise(12, 28)
    l.pit(12, 2.0, "gunner")
    l.fall(18, 36)
    l.trapped(l.x - 4)


@level("snow", "ice-carts", "a cart over the frozen canyon, a teleport up its wall, icicles, "
       "and the cart over the upper canyon", rescue=True)
def _(l):
    l.cart_ride()
    l.trapped(l.x - 6)
    l.teleport_wall(14)
    l.icicles(3)
    l.save()
    l.rise(12, 28)
    l.cart_ride(26)
    l.trapped(l.x - 6)
    l.pit(12, 2.0, "hanger")
    l.trapped(l.x - 3)


@level("snow", "summit-teleports", "teleports up the summit's walls, maces on top, and the long "
       "way down")
def _(l):
    l.teleport_wall(16)
    l.pit(10, 2.0, "thorns")
    l.save()
    l.teleport_wall(18)
    l.maces(3)
    l.fall(18, 36)
    l.stairs_down(3)
    l.fall(6, 22)
    l.pit(12)


@level("snow", "snow-run", "a long run over the whole of the snow: down the slopes, over the "
       "lake, up the lift and down again", ground=30)
def _(l):
    l.fall(10, 26)
    l.icicles(3)
    l.cloud_hops(2)
    l.save()
    l.lifeboat()
    l.plate_lift(8)
    l.save()
    l.pit(12, 2.0, "follower")
    l.fall(12, 30)
    l.rewards()
    l.hop("pillar")
    l.fall(11, 28)


boss("snow", "boss2-glacier", "the last boss of the snow", "boss2")


# === Caves: down into the dark and up its shafts: low roofs, bats, lasers, teleports =======

@level("caves", "cave-mouth", "down the hillside into the cave's mouth, bats over its pits",
       background=True, ground=47)
def _(l):
    l.waves(1.0, 24, 2, stars=2)
    l.fall(14, 32)
    l.pit(10)
    l.fall(14, 32)
    l.save()
    l.bat_cave(2)
    l.fall(12, 30)
    l.bat_cave(1)


@level("caves", "teleports-and-spikes", "spikes and a pit past the save point; teleports "
       "up the cave's walls, steps to its top")
def _(l):
    l.hop("spikes")
    l.save()
    l.pit(10)
    l.teleport_wall(14)
    l.hop("pillar")
    l.teleport_wall(14)
    l.stairs_up(4)
    l.fall(12, 30)


@level("caves", "laser-mirror", "the lever turns the mirror: the beam opens the gate; up the "
       "steps and a shaft between the two")
def _(l):
    l.laser_gate()
    l.save()
    l.stairs_up(5)
    l.pit(10, 2.0, "bat")
    l.teleport_wall(22)
    l.laser_gate()
    l.fall(20, 36)


@level("caves", "crystal-hollows", "down from hollow to hollow under the roof, hangers in the "
       "pits", rescue=True, ground=49)
def _(l):
    x0 = l.x
    l.valley(2, 20, star=False)
    l.trapped(l.x - 4)
    l.fall(14, 32)
    l.pit(10, 2.0, "hanger")
    l.valley(2, 20, star=False)
    l.cave(l.x - x0, 6.0)
    l.fall(18, 36)
    l.save()
    l.pit(10, 2.0, "hanger")
    l.trapped(l.x - 4)
    x0 = l.x
    l.fall(12, 30)
    l.valley(3, 26, star=False)
    l.pit(12, 2.0, "bat")
    l.cave(l.x - x0, 6.0)
    l.trapped(l.x - 2)


@level("caves", "box-vault", "push the boxes onto the plates that hold the vault's gates open, "
       "from its floor up to its roof")
def _(l):
    l.box_gate()
    l.stairs_up(5)
    l.pit(10)
    l.save()
    l.teleport_wall(22)
    l.box_gate()
    l.pit(10, 2.0, "walker")
    l.fall(14, 32)


@level("caves", "echo-tunnel", "a long tunnel of bats and walkers, falling deeper",
       ground=47)
def _(l):
    x0 = l.x
    l.pit(10, 2.0, "bat")
    l.fall(14, 32)
    l.pit(12, 2.0, "walker")
    l.cave(l.x - x0)
    l.save()
    x0 = l.x
    l.fall(14, 32)
    l.pit(10, 2.0, "bat")
    l.pit(10, 2.0, "saw")
    l.fall(12, 30)
    l.pit(12, 2.0, "bat")
    l.cave(l.x - x0)


@level("caves", "underground-lifts", "plates call the lifts up the cave's shafts, a long way "
       "down again")
def _(l):
    l.plate_lift(6)
    l.pit(10, 2.0, "bat")
    l.plate_lift(6)
    l.save()
    l.plate_lift(5, platform=True)
    l.pit(10, 2.0, "thorns")
    l.plate_lift(5, platform=True)
    l.stairs_up(10)
    l.fall(20, 36)
    l.hop("thorns")
    l.fall(20, 36)


@level("caves", "glowworm-grotto", "down into the grotto: a lever, a laser and a deep "
       "shaft", rescue=True, ground=51)
def _(l):
    l.lever_gate()
    l.trapped(l.x - 4)
    l.fall(26, 42)
    l.save()
    l.pit(10, 2.0, "bat")
    l.laser_gate()
    l.trapped(l.x - 4)
    l.fall(20, 36)
    l.pit(10, 2.0, "hanger")
    l.trapped(l.x - 3)


boss("caves", "boss1-cavern", "the boss of the cavern", "boss1")


@level("caves", "lava-saws", "up the steps past saws in the pits, rocks falling from the "
       "roof, and down to the lava")
def _(l):
    l.pit(10, 2.0, "saw")
    l.stairs_up(5)
    x0 = l.x
    l.icicles(3)
    l.cave(l.x - x0, 7.5)
    l.upper_route(40, "saw")
    l.save()
    l.teleport_wall(16)
    x0 = l.x
    l.hop("saw")
    l.icicles(4)
    l.cave(l.x - x0, 7.5)
    l.fall(16, 34)
    l.fall(12, 30)
    l.pit(11, 2.0, "saw")


@level("caves", "mirror-maze", "two beams, two gates, a teleport up between them; bats below")
def _(l):
    l.laser_gate()
    l.teleport_wall(16)
    l.stairs_up(4)
    l.bat_cave(1)
    l.save()
    l.laser_gate(28)
    l.fall(16, 34)
    l.fall(10, 28)
    l.pit(12, 2.0, "bat")


@level("caves", "deep-shafts", "teleports and springs up and out of the deep shafts")
def _(l):
    l.teleport_wall(16)
    l.pit(10, 2.0, "bat")
    l.spring_wall(6)
    l.save()
    l.teleport_wall(16)
    l.stairs_up(3)
    l.fall(18, 36)
    l.fall(14, 32)
    l.pit(12, 2.0, "hanger")


@level("caves", "miners-carts", "carts down through the mine, a key for its door",
       rescue=True, ground=37)
def _(l):
    l.cart_ride()
    l.trapped(l.x - 6)
    l.fall(16, 34)
    l.key_door()
    l.save()
    l.cart_ride(26)
    l.trapped(l.x - 6)
    l.fall(14, 32)
    l.pit(12, 2.0, "walker")
    l.trapped(l.x - 3)


@level("caves", "stalactites", "stalactites drop on the way down through the low cave",
       ground=41)
def _(l):
    x0 = l.x
    l.icicles(3)
    l.fall(14, 32)
    l.pit(10)
    l.icicles(4)
    l.cave(l.x - x0, 7.5)
    l.save()
    x0 = l.x
    l.fall(14, 32)
    l.pit(12, 2.0, "bat")
    l.icicles(5)
    l.cave(l.x - x0, 7.5)


@level("caves", "spider-pits", "followers and biters wait in the pits on the way up the "
       "spiders' steps")
def _(l):
    l.pit(12, 2.0, "follower")
    l.stairs_up(5)
    l.upper_route(40, "thorns")
    l.save()
    l.teleport_wall(14)
    l.pit(12, 2.0, "follower")
    l.hop("thorns")
    l.fall(14, 32)
    l.fall(10, 28)
    l.pit(10, 2.0, "thorns")


@level("caves", "box-and-beam", "a box holds the first gate, a beam opens the second, a lift "
       "and steps between")
def _(l):
    l.box_gate()
    l.plate_lift(6)
    l.stairs_up(6)
    l.save()
    l.pit(10, 2.0, "bat")
    l.laser_gate()
    l.teleport_wall(12)
    l.fall(20, 36)
    l.pit(12, 2.0, "saw")


@level("caves", "cave-run", "a long run through the caves, up their shafts and down again")
def _(l):
    l.bat_cave(2)
    l.save()
    l.teleport_wall(16)
    l.lever_bridge()
    l.save()
    l.stairs_up(4)
    l.teleport_wall(14)
    l.fall(16, 34)
    l.icicles(3)
    l.pit(12, 2.0, "follower")
    l.fall(14, 32)
    l.rewards()
    l.box_gate()


boss("caves", "boss2-cavern", "the last boss of the caves", "boss2")


# === Castle: up the walls and towers to the keep: maces, saws, gates and shooters =========

@level("castle", "drawbridge", "the lever lowers the bridge; maces over the gateway, steps "
       "and a tower up the walls", background=True)
def _(l):
    l.maces(3)
    l.lever_bridge()
    l.save()
    l.stairs_up(8)
    l.pit(12, 2.0, "saw")
    l.maces(4, spacing=8)
    l.save()
    l.spring_cliff(12)
    l.spring_cliff(14)
    l.bridge_shooter()
    l.pit(12, 2.0, "walker")
    l.lever_gate()
    l.save()
    l.teleport_wall(32)
    l.stairs_up(9)
    l.hop("saw")
    l.pit(12, 2.0, "thorns")


@level("castle", "mace-hall", "the hall of maces on three floors, saws in its floor")
def _(l):
    l.maces(4)
    l.pit(12, 2.0, "saw")
    l.stairs_up(6)
    l.save()
    l.maces(5, spacing=8)
    l.hop("saw")
    l.plate_lift(6)
    l.spring_wall(6)
    l.plate_lift(5, platform=True)
    l.save()
    l.stairs_up(7)
    l.maces(3, spacing=9)
    l.spring_cliff(12)
    l.spring_cliff(14)
    l.hop("thorns")
    l.pit(12, 2.0, "walker")


@level("castle", "armory", "keys to the armory's doors on its floors, shooters on its bridges")
def _(l):
    l.key_door()
    l.bridge_shooter()
    l.save()
    l.stairs_up(5)
    l.pit(12, 2.0, "gunner")
    l.key_door(run=22)
    l.spring_cliff(12)
    l.spring_cliff(14)
    l.save()
    l.bridge_shooter()
    l.pit(12, 2.0, "walker")
    l.lever_gate()
    l.stairs_up(8)
    l.key_door()
    l.save()
    l.maces(3)
    l.teleport_wall(34)
    l.pit(12, 2.0, "thorns")


@level("castle", "dungeon", "down into the dungeon: followers, saws and a box gate",
       rescue=True, ground=94)
def _(l):
    l.fall(20, 36)
    l.pit(12, 2.0, "follower")
    l.trapped(l.x - 4)
    l.save()
    l.box_gate()
    l.fall(20, 36)
    l.pit(12, 2.0, "saw")
    l.laser_gate()
    l.save()
    l.lever_gate()
    l.maces(3)
    l.trapped(l.x - 2)
    l.fall(18, 36)
    l.pit(10, 2.0, "follower")
    l.save()
    l.box_gate(run=18)
    l.plate_lift(6)
    l.fall(20, 36)
    l.hop("saw")
    l.trapped(l.x - 3)
    l.pit(10, 2.0, "thorns")


@level("castle", "rampart-walk", "up the ramparts' stairs and along them, shooters on the "
       "bridges")
def _(l):
    l.stairs_up(7)
    l.bridge_shooter()
    l.teleport_wall(26)
    l.save()
    l.upper_route(48, "hanger")
    l.maces(3)
    l.stairs_up(5)
    l.save()
    l.hop("pillar")
    l.pit(12, 2.0, "gunner")
    l.drop(2.5)
    l.stairs_up(6)
    l.bridge_shooter()
    l.save()
    l.stairs_up(8)
    l.teleport_wall(16)
    l.pit(12)


@level("castle", "tower-lifts", "lifts up the towers, springs up the walls, a long way down")
def _(l):
    l.plate_lift(6)
    l.plate_lift(5, platform=True)
    l.maces(3)
    l.save()
    l.spring_wall(6)
    l.plate_lift(6)
    l.pit(12, 2.0, "saw")
    l.save()
    l.tower(5)
    l.plate_lift(5, platform=True)
    l.stairs_up(4)
    l.spring_cliff(12)
    l.spring_cliff(14)
    l.fall(20, 36)
    l.pit(12, 2.0, "walker")
    l.fall(16, 34)
    l.hop("saw")


@level("castle", "chapel-lasers", "beams through the chapel's windows open its gates, up its "
       "steps to the bell loft")
def _(l):
    l.laser_gate()
    l.save()
    l.pit(12, 2.0, "bat")
    l.stairs_up(7)
    l.laser_gate(28)
    l.save()
    l.spring_cliff(12)
    l.spring_cliff(14)
    l.maces(3)
    l.pit(12, 2.0, "saw")
    l.laser_gate()
    l.save()
    l.teleport_wall(20)
    l.pit(12, 2.0, "thorns")


@level("castle", "saws-and-walls", "saws on the floors, teleports up the walls, a tower to "
       "cross")
def _(l):
    l.hop("saw")
    l.teleport_wall(24)
    l.save()
    l.pit(12, 2.0, "saw")
    l.stairs_up(5)
    l.hop("saw")
    l.save()
    l.teleport_wall(22)
    l.pit(10, 2.0, "saw")
    l.maces(3)
    l.save()
    l.stairs_up(6)
    l.pit(12, 2.0, "saw")


boss("castle", "boss1-keep", "the boss of the keep", "boss1")


@level("castle", "courtyard", "the courtyard's flyers and its fountain of clouds, up to the "
       "gallery", rescue=True)
def _(l):
    l.patrol(1)
    l.trapped(l.x - 6)
    l.cloud_hops(2)
    l.save()
    l.patrol(2, 34)
    l.stairs_up(7)
    l.upper_route(48, "bee")
    l.trapped(l.x - 4)
    l.save()
    l.lifeboat()
    l.teleport_wall(26)
    l.patrol(1, 30)
    l.cloud_bridge(5)
    l.save()
    l.spring_wall(6)
    l.pit(12, 2.0, "gunner")
    l.trapped(l.x - 3)


@level("castle", "portcullis", "gates, levers and the boxes that hold them, floor over floor")
def _(l):
    l.lever_gate()
    l.save()
    l.box_gate()
    l.pit(12, 2.0, "saw")
    l.stairs_up(5)
    l.save()
    l.lever_gate()
    l.maces(3)
    l.spring_cliff(12)
    l.spring_cliff(14)
    l.save()
    l.stairs_up(6)
    l.box_gate()
    l.pit(12, 2.0, "walker")
    l.teleport_wall(30)


@level("castle", "great-hall", "the great hall's banners: waves of stone under the maces, "
       "steps up to the gallery")
def _(l):
    l.waves(1.5, 40, 2, stars=2)
    l.maces(4)
    l.save()
    l.steep(5)
    l.stairs_up(7)
    l.upper_route(56, "thorns")
    l.save()
    l.teleport_wall(32)
    l.waves(2, 40, 2, stars=2)
    l.maces(4, spacing=8)
    l.save()
    l.steep(5)
    l.pit(12, 2.0, "saw")
    l.bridge_shooter()
    l.teleport_wall(32)


@level("castle", "siege-carts", "carts along the siege ramps, up the walls between")
def _(l):
    l.cart_ride()
    l.maces(3)
    l.save()
    l.stairs_up(5)
    l.cart_ride(26)
    l.pit(12, 2.0, "walker")
    l.save()
    l.spring_cliff(12)
    l.spring_cliff(14)
    l.stairs_up(6)
    l.cart_ride(28)
    l.bridge_shooter()
    l.save()
    l.teleport_wall(20)
    l.pit(12, 2.0, "saw")


@level("castle", "catacombs", "down through the catacombs' low roofs, bats and falling stones",
       rescue=True, ground=72)
def _(l):
    l.bat_cave(2)
    l.trapped(l.x - 4)
    l.save()
    l.fall(20, 36)
    x0 = l.x
    l.icicles(4)
    l.pit(12, 2.0, "follower")
    l.cave(l.x - x0, 7.5)
    l.save()
    l.fall(20, 36)
    l.bat_cave(2)
    l.trapped(l.x - 4)
    l.save()
    l.fall(22, 38)
    l.pit(12, 2.0, "hanger")
    l.icicles(3)
    l.trapped(l.x - 3)


@level("castle", "throne-gauntlet", "every danger of the castle on the way up to the throne "
       "room")
def _(l):
    l.maces(3)
    l.pit(12, 2.0, "saw")
    l.save()
    l.stairs_up(9)
    l.bridge_shooter()
    l.pit(12, 2.0, "follower")
    l.save()
    l.teleport_wall(26)
    l.box_gate()
    l.icicles(4)
    l.hop("thorns")
    l.save()
    l.patrol(2, 34)
    l.pit(12, 2.0, "gunner")
    l.save()
    l.stairs_up(6)
    l.teleport_wall(32)
    l.maces(4)
    l.upper_route(48, "walker")


@level("castle", "bell-tower", "up the bell tower by lift, spring and teleport, down by its "
       "stairs")
def _(l):
    l.plate_lift(6)
    l.spring_wall(6)
    l.save()
    l.teleport_wall(30)
    l.maces(3)
    l.save()
    l.stairs_up(7)
    l.drop(2.5)
    l.drop(2.0, 16)
    l.pit(12, 2.0, "saw")
    l.save()
    l.fall(20, 36)
    l.hop("pillar")
    l.fall(18, 36)
    l.pit(12, 2.0, "thorns")
    l.fall(4, 20)


@level("castle", "last-stand", "the longest way up to the keep, past all the castle holds")
def _(l):
    l.lever_gate()
    l.maces(3)
    l.save()
    l.key_door()
    l.stairs_up(5)
    l.pit(12, 2.0, "saw")
    l.save()
    l.laser_gate()
    l.teleport_wall(28)
    l.save()
    l.cart_ride()
    l.bridge_shooter()
    l.save()
    l.teleport_wall(20)
    l.stairs_up(6)
    l.pit(12, 2.0, "follower")
    l.rewards()


boss("castle", "boss2-ramparts", "the last boss, on the ramparts of the keep", "boss2")


# === Writing ============================================================================

def prove_one(name):
    stage = prove.Stage()
    try:
        figures = prove.prove(LEVELS[name](), stage)
        return name, figures, None
    except prove.ProofError as error:
        return name, None, str(error)
    finally:
        stage.close()


def write_order():
    """The default order into the level scene's data, the rescue skins' levels into the store
    configuration (one skin after each rescue level, in order); both files keep their layout."""
    scene = kit.ROOT / "content" / "scenes" / "level.json"
    text = scene.read_text()
    key = '"levelsSortDefault": ['
    start = text.index(key) + len(key)
    end = text.index("]", start)
    indent = " " * (start - text.rfind("\n", 0, start) - 1)  # under the first name
    lines, line = [], ""
    for name in ORDER:
        item = json.dumps(name) + ", "
        if line and len(indent) + len(line) + len(item) > 100:
            lines.append(line.rstrip())
            line = ""
        line += item
    lines.append(line.rstrip(", "))
    scene.write_text(text[:start] + ("\n" + indent).join(lines) + text[end:])
    rescues = [i for i, name in enumerate(ORDER)
               if not name.startswith("boss") and LEVELS[name]().rescue]
    store_file = kit.ROOT / "content" / "store" / "store.json"
    store = store_file.read_text()
    section = store.index('"rescue_skins"')
    head, tail = store[:section], store[section:]
    entries = tail.count('"level":')
    if entries != len(rescues):
        sys.exit(f"{len(rescues)} rescue levels for {entries} rescue skins")
    for at in rescues:
        tail = re.sub(r'"level": \d+(?=[,}])', f'"level": #{at}', tail, count=1)
    store_file.write_text(head + tail.replace('"level": #', '"level": '))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("names", nargs="*")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    unknown = [n for n in args.names if n not in LEVELS]
    if unknown:
        sys.exit(f"unknown levels: {', '.join(unknown)}")
    names = args.names or ORDER
    failed = 0
    with multiprocessing.Pool(args.jobs) as pool:
        for name, figures, error in pool.imap_unordered(prove_one, names):
            if error:
                failed += 1
                print(f"FAILED {error}", flush=True)
            else:
                times = ", ".join(f"{k} {v['time']:.1f} s" for k, v in figures.items())
                print(f"{name}: {times}", flush=True)
    if not args.names:
        write_order()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
