"""The campaign's generated levels: `python3 tools/levels/campaign.py [NAME...]` rewrites
content/levels/NAME.tmj and NAME.script (all of them without names). Needs build/bopli."""
import random
import sys

from levelkit import Level, begin, fit

# Segments of the combined levels: each starts and ends on ground, at least one jump clear
# of the next. i numbers the segment, for keys of its own.
SEGMENTS = {
    "pit": lambda l, i: l.pit(10, "spikes", lead=6).flat(24),
    "wide-pit": lambda l, i: l.pit(14, "spikes", lead=4).flat(22),
    "walker": lambda l, i: l.pit(12, "walker", lead=5).flat(22),
    "saw": lambda l, i: l.pit(10, "saw", lead=6).flat(22),
    "hanger": lambda l, i: l.pit(10, "hanger", lead=6).flat(22),
    "biter": lambda l, i: l.pit(12, "static", lead=5).flat(22),
    "bat": lambda l, i: l.pit(12, "bat", lead=5).flat(22),
    "spikes": lambda l, i: l.spikes(6).flat(30),
    "pillar": lambda l, i: l.falling_spike(16).pillar().flat(26),
    "mace": lambda l, i: l.mace(24),
    "shooter": lambda l, i: l.shooter(34),
    "flyer": lambda l, i: l.flyer(30, 1 + i % 3),
    "steps": lambda l, i: l.step(2, 24).slope(-2, 10).flat(16),
    "hill": lambda l, i: l.slope(2, 10).flat(8, stars=1).slope(-2, 10).flat(20),
    "ramp-pit": lambda l, i: l.slope(2, 10).flat(14).pit(10, "spikes", lead=6, floor=3).flat(14).slope(-2, 10).flat(16),
    "ledges": lambda l, i: l.pit(8, "walker", lead=6, floor=3).flat(26).pit(14, "static", lead=4).flat(22),
    "mace-stair": lambda l, i: l.step(1.5, 18).mace(18).step(1.5, 18).mace(18).slope(-3, 12).flat(18),
    "bat-cave": lambda l, i: bat_cave(l, 1),
    "key": lambda l, i: l.key_door(28, f"key-{i}").flat(20),
    "clouds": lambda l, i: l.clouds(2).flat(24),
    "teleport": lambda l, i: l.teleport(f"t{i}"),
    "spring": lambda l, i: l.spring(5, 26).step(-5, 24),
    "lever": lambda l, i: l.leap_down().lever_gate(key=f"gate-{i}").flat(14),
    "bridge": lambda l, i: l.leap_down().lever_bridge(key=f"bridge-{i}", back=36).flat(24),
    "laser": lambda l, i: l.leap_down().laser_gate(key=f"laser-{i}").flat(10),
}


def combined(name, about, pool, count, seed, save_every=280, extras=()):
    """count segments drawn from pool (never the same twice running), a save point whenever
    the last is save_every behind, and a star or coins on the stretches between."""
    l = Level(name, about)
    begin(l, 14)
    l.point("Background", 8, l.g + 8)
    l.point("ObjectLevel", 6, l.g + 3)
    rng, last, saved, pool = random.Random(seed), None, 0.0, list(pool)
    for i in range(count):
        kind = rng.choice([k for k in pool if k != last])
        if kind in LEVERS:  # one lever to a level: a second one in reach may take over
            pool = [k for k in pool if k not in LEVERS]
        elif kind in CLIMBS:  # one of each to a level: they are long
            pool.remove(kind)
        l.segments.append((l.x, kind))
        SEGMENTS[kind](l, i)
        last = kind
        if i % 2:
            l.stars.append(l.x - 8)
        else:
            l.coins(l.x - 12, l.x - 4, 3)
        if i % 3 == 2:  # the ground rises and falls between segments, on ramps
            rise = 2 if l.g <= 5 or (l.g < 9 and rng.random() < 0.5) else -2
            l.slope(rise, 10 if rise > 0 else 12).flat(16)
        if l.x - saved > save_every and i < count - 1:
            l.flat(6).save()
            saved = l.x
    for extra in extras:
        extra(l)
    l.flat(16, stars=1)
    l.home()
    return l


def spike_pits():
    l = Level("spike-pits", "hop the spiked pits; a miss costs health")
    begin(l)
    l.flat(14, stars=1).pit(10, lead=6).flat(24, stars=1).slope(2, 10).flat(16).pit(12, lead=5)
    l.flat(24).slope(-2, 12).flat(12, stars=1).pit(14, lead=4).flat(22)
    l.home()
    return l


def walker_pits():
    l = Level("walker-pits", "walkers pace the pits; the ledges between them step up and down")
    begin(l, 14)
    l.coins(4, 12, 4)
    l.pit(10, "walker", lead=6).flat(24, stars=1).step(2, 24, stars=1).pit(12, "walker", lead=5)
    l.flat(24).slope(-2, 12).flat(10, stars=1).pit(10, "spikes", lead=6).flat(22).save()
    l.pit(12, "walker", lead=5).flat(20)
    l.home()
    return l


def saw_trenches():
    l = Level("saw-trenches", "saws run along the trench floors; spikes on the ground")
    begin(l, 14)
    l.pit(10, "saw", lead=6).flat(16).hill(2, 22, 4, stars=1).flat(10).spikes(6).flat(22)
    l.pit(12, "saw", lead=5).flat(22).save()
    l.flat(4).spikes(8).flat(14).slope(2, 10).flat(16, stars=1).pit(10, "saw", lead=6, floor=3)
    l.flat(20)
    l.home()
    return l


def falling_spikes():
    l = Level("falling-spikes", "spikes drop from above as the ball passes; spiked pillars to hop")
    begin(l, 14)
    l.falling_spike(20).pillar().flat(24, stars=1).falling_spike(16).pit(10, lead=6).flat(22)
    l.save()
    l.slope(2, 10).falling_spike(20).pillar().flat(30).pillar().flat(10).slope(-2, 12)
    l.flat(12, stars=1)
    l.home()
    return l


def cloud_crossing():
    l = Level("cloud-crossing", "a wide spiked gulf crossed on clouds")
    begin(l, 10)
    l.hill(2, 24, 4).flat(14).clouds(2).flat(24, stars=1).save()
    l.flat(4).clouds(3).flat(22)
    l.home()
    return l


def teleport_walls():
    l = Level("teleport-walls", "walls too high to jump: the teleports at their feet lead through")
    begin(l, 20)
    l.teleport("a").pit(10, lead=6).flat(24, stars=1).slope(2, 10).flat(14).teleport("b")
    l.spikes(6).flat(24).slope(-2, 12).flat(8, stars=1)
    l.home()
    return l


def key_gates():
    l = Level("key-gates", "each gate opens to the key before it")
    begin(l, 14)
    l.key_door(28, "gold").pit(10, "walker", lead=6).flat(24, stars=1).slope(2, 10).flat(14)
    l.key_door(28, "silver").pit(12, lead=5).flat(22)
    l.pickup("ObjectKeySpecial", l.x + 6)
    l.flat(20)
    l.home()
    return l


def lever_gates():
    l = Level("lever-gates", "a shut gate: back to the lever at the foot of the step, then through")
    begin(l, 10)
    l.hill(2, 22, 6, stars=1).flat(14)
    l.leap_down().lever_gate().flat(10).pit(10, lead=6).flat(16).slope(2, 10).flat(16)
    l.pit(10, "spikes", lead=6, floor=3).flat(16).slope(-2, 12).flat(8, stars=1)
    l.home()
    return l


def pit_monsters():
    l = Level("pit-monsters", "hangers bob in the pits and biters sit on their floors, "
              "on terraces up the hill and down again")
    begin(l, 14)
    l.pit(10, "hanger", lead=6).flat(20, stars=1).slope(2, 10).flat(16)
    l.pit(8, "static", lead=6, floor=4.5).flat(16).slope(2, 10).flat(18)
    l.pit(14, "hanger", lead=4).flat(20).save()
    l.pit(12, "static", lead=5, floor=3).flat(18, stars=1).slope(-2, 12).flat(16)
    l.pit(8, "hanger", lead=6, floor=4).flat(14).slope(-2, 12).flat(14)
    l.pit(12, "static", lead=5).flat(20)
    l.home()
    return l


CAVE_HEADROOM = 4.5  # low enough for the roof to show on screen over the rolling ball


def bat_cave(l, headroom_steps=2):
    """A cave with a low roof: bats in its pits, a climb of steps and ramps inside."""
    x0 = l.x
    l.flat(10).pit(10, "bat", lead=6).flat(16)
    for _ in range(headroom_steps):
        l.step(1.5, 16).slope(1.5, 8).flat(10)
    l.pit(12, "bat", lead=5, floor=l.g - 4).flat(14)
    l.roof(x0, CAVE_HEADROOM)
    l.thing("ObjectZoomCamera", x0, 0, w=l.x - x0, h=l.height, rect=True,
            props={"m_ratio": 1.6, "m_time": 1.0})  # out far enough to show the roof
    return l.slope(-1.5 * 2 * headroom_steps, 16).flat(18)


def bat_caves():
    l = Level("bat-caves", "bats flit through the pits of a low cave; flyers patrol the sky outside")
    begin(l, 14)
    l.flyer(30, 1)
    bat_cave(l).save()
    l.flyer(30, 3).pit(12, "bat", lead=5).flat(24, stars=1)
    l.home()
    return l


def mace_alley():
    l = Level("mace-alley", "maces drop as the ball climbs the stair under them")
    begin(l, 14)
    l.mace(24).pit(10, lead=6).flat(4)
    for _ in range(3):
        l.step(1.5, 4).mace(20)
    l.slope(-4.5, 16).flat(10).spikes(6).flat(20).save()
    l.mace(20).step(1.5, 4).mace(18).pit(12, "walker", lead=5).flat(16).slope(-1.5, 8)
    l.flat(14, stars=1)
    l.home()
    return l


def shooter_run():
    l = Level("shooter-run", "shooters on posts fire along the way; dips duck under the shots")
    begin(l, 14)
    l.flat(6).slope(-1.5, 6).flat(8).slope(1.5, 6).shooter(14).pit(10, lead=6).flat(16, stars=1)
    l.hill(1.5, 14, 2).slope(-1.5, 6).flat(6).slope(1.5, 6).shooter(14).save()
    l.pit(12, "spikes", lead=5).flat(12).slope(-1.5, 6).flat(10, stars=1).slope(1.5, 6)
    l.shooter(16).flat(16)
    l.home()
    return l


def laser_gates():
    l = Level("laser-gates", "a lever turns the mirror, the beam opens the gate")
    begin(l, 10)
    l.hill(2, 22, 6, stars=1).flat(14)
    l.leap_down().laser_gate().pit(10, lead=6).flat(18).hill(2, 24, 4, stars=1).flat(12)
    l.pit(12, "spikes", lead=5, floor=3).flat(20)
    l.home()
    return l


def lever_bridges():
    l = Level("lever-bridges", "the lever at the foot of the step raises a bridge out of the pit")
    begin(l, 10)
    l.slope(2, 10).flat(12, stars=1).slope(-2, 12).flat(14)
    l.leap_down().lever_bridge().flat(24, stars=1).pit(10, lead=6)
    l.flat(16).slope(-2, 12).flat(14).pit(8, "walker", lead=6, floor=1.5).flat(20)
    l.home()
    return l


def spring_ledges():
    l = Level("spring-ledges", "springs throw the ball up onto ledges too high to jump")
    begin(l, 16)
    l.spring(5, 26).pit(10, lead=6).flat(24, stars=1).slope(-5, 16).flat(14).spring(5, 24)
    l.slope(-3, 14).flat(14).pit(12, "spikes", lead=5, floor=4).flat(18, stars=1)
    l.home()
    return l


LEVERS = ["lever", "bridge", "laser"]
BASICS = ["pit", "wide-pit", "walker", "spikes", "steps", "saw"]
# Levers, shooters and clouds play well alone (their own levels) but not yet in a mix: a
# lever reached at another speed may not turn, a bullet or a cloud landing shifts the path.
TRAPS = ["pillar", "mace", "hanger", "biter", "bat", "flyer"]
MACHINES = ["key", "teleport", "spring"]
SHAPES = ["hill", "ramp-pit", "ledges"]
CLIMBS = ["mace-stair", "bat-cave"]


def advert_pickups(l):
    """Advert rewards over the last stretch, a jump up from the way."""
    l.thing("ObjectAds", l.x + 6, l.g + 4.3, props={"m_spriteType": 0, "m_quantity": 1})
    l.thing("ObjectAdsSkin", l.x + 12, l.g + 4.3, props={"m_skin": 7})
    l.flat(16)


def hint_and_rescue(l):
    """A hint at a trapped ball to free on the way, a special key and the magnet above it."""
    l.thing("ObjectHint", l.x + 2, l.g, w=8, h=4, rect=True, props={"m_time": 3.0})
    l.trapped(l.x + 10)
    l.pickup("ObjectKeySpecial", l.x + 16)
    l.thing("ObjectAdsFree", l.x + 20, l.g + 4.3, props={"m_spriteType": 2})
    l.flat(26)


def plate_ride(l):
    l.plate_pit()


def low_rides(l):
    l.lifeboat().cart_pit()


def combos():
    plans = [
        ("meadow-run", "pits, walkers and saws, one after the other", BASICS + SHAPES, 14, 1, (low_rides,)),
        ("trap-garden", "falling spikes, maces and shooters over the way", BASICS[:3] + TRAPS[:3], 16, 2, ()),
        ("monster-valley", "every monster of the valley, over its hills", TRAPS + SHAPES + ["pit"], 18, 3, (advert_pickups, hint_and_rescue)),
        ("gatehouse", "keys, levers and lasers open the gates", ["key", "lever", "laser", "pit", "walker"], 12, 4, ()),
        ("sky-road", "springs and teleports", ["spring", "teleport", "pit", "spikes", "bat"], 14, 5, (low_rides, plate_ride)),
        ("long-valley", "a long run through traps and monsters, over hills and through a cave",
         BASICS + TRAPS + SHAPES + CLIMBS, 34, 6, (), 200),
        ("machine-works", "every machine in turn", MACHINES + ["pit", "ramp-pit", "walker", "saw"], 26, 7,
         (advert_pickups, plate_ride, hint_and_rescue), 200),
        ("storm-peaks", "traps and machines together, up the peaks", TRAPS + MACHINES + CLIMBS + ["ramp-pit"],
         32, 8, (), 200),
        ("grand-tour", "a long tour of everything", BASICS + TRAPS + MACHINES + ["hill"], 34, 9, ()),
        ("last-mile", "the longest way home", BASICS + TRAPS + MACHINES + ["hill"], 42, 10, ()),
    ]
    return [lambda p=p: combined(*p[:5], extras=p[5], save_every=(p[6:] or (280,))[0]) for p in plans]


LEVELS = [spike_pits, walker_pits, saw_trenches, falling_spikes, cloud_crossing, teleport_walls,
          key_gates, lever_gates, pit_monsters, bat_caves, mace_alley, shooter_run, laser_gates,
          lever_bridges, spring_ledges] + combos()

if __name__ == "__main__":
    wanted = set(sys.argv[1:])
    for make in LEVELS:
        level = make()
        if not wanted or level.name in wanted:
            print(level.name, fit(level))
