"""The campaign's generated levels: `python3 tools/levels/campaign.py [NAME...]` rewrites
content/levels/NAME.tmj and NAME.script (all of them without names). Needs build/bopli."""
import sys

from levelkit import Level, begin, fit


def spike_pits():
    l = Level("spike-pits", "hop the spiked pits; a miss costs health")
    begin(l)
    l.flat(14, stars=1).pit(10, lead=6).flat(24, stars=1).pit(12, lead=5).flat(24)
    l.pit(10, lead=6).flat(20)
    l.home()
    return l


def walker_pits():
    l = Level("walker-pits", "walkers pace the pits; the ledges between them step up and down")
    begin(l, 14)
    l.coins(4, 12, 4)
    l.pit(10, "walker", lead=6).flat(24, stars=1).step(2, 24, stars=1).pit(12, "walker", lead=5)
    l.flat(24).step(-2, 20, stars=1).pit(10, "spikes", lead=6).flat(22).save()
    l.pit(12, "walker", lead=5).flat(20)
    l.home()
    return l


def saw_trenches():
    l = Level("saw-trenches", "saws run along the trench floors; spikes on the ground")
    begin(l, 14)
    l.pit(10, "saw", lead=6).flat(26, stars=1).spikes(6).flat(22).pit(12, "saw", lead=5)
    l.flat(22).save()
    l.flat(4).spikes(8).flat(24, stars=1).pit(10, "saw", lead=6).flat(20)
    l.home()
    return l


def falling_spikes():
    l = Level("falling-spikes", "spikes drop from above as the ball passes; spiked pillars to hop")
    begin(l, 14)
    l.falling_spike(20).pillar().flat(24, stars=1).falling_spike(16).pit(10, lead=6).flat(22)
    l.save()
    l.falling_spike(20).pillar().flat(30).pillar().flat(20, stars=1)
    l.home()
    return l


def cloud_crossing():
    l = Level("cloud-crossing", "a wide spiked gulf crossed on clouds")
    begin(l, 16)
    l.clouds(2).flat(24, stars=1).save()
    l.flat(4).clouds(3).flat(22)
    l.home()
    return l


def teleport_walls():
    l = Level("teleport-walls", "walls too high to jump: the teleports at their feet lead through")
    begin(l, 20)
    l.teleport("a").pit(10, lead=6).flat(24, stars=1).teleport("b").spikes(6).flat(20)
    l.home()
    return l


def key_gates():
    l = Level("key-gates", "each gate opens to the key before it")
    begin(l, 14)
    l.key_door(28, "gold").pit(10, lead=6).flat(24, stars=1).key_door(28, "silver")
    l.pickup("ObjectKeySpecial", l.x + 6)
    l.flat(20)
    l.home()
    return l


def lever_gates():
    l = Level("lever-gates", "a shut gate: back to the lever at the foot of the step, then through")
    begin(l, 10)
    l.step(2, 20, stars=1).step(-2, 0).lever_gate().flat(10).pit(10, lead=6).flat(20)
    l.home()
    return l


def pit_monsters():
    l = Level("pit-monsters", "hangers bob in the pits and biters sit on their floors")
    begin(l, 14)
    l.pit(10, "hanger", lead=6).flat(26, stars=1).pit(12, "static", lead=5).flat(24)
    l.save()
    l.pit(10, "hanger", lead=6).flat(24, stars=1).pit(10, "static", lead=6).flat(20)
    l.home()
    return l


def bat_caves():
    l = Level("bat-caves", "bats flit through the pits; flyers patrol the sky")
    begin(l, 14)
    l.pit(12, "bat", lead=5).flyer(30, 1).pit(10, "bat", lead=6).flat(4).save()
    l.flyer(30, 3).pit(12, "bat", lead=5).flat(24, stars=1)
    l.home()
    return l


def mace_alley():
    l = Level("mace-alley", "maces drop as the ball rolls under them")
    begin(l, 14)
    l.mace(24).pit(10, lead=6).flat(4).mace(24).spikes(6).flat(20).save()
    l.mace(26).pit(12, "walker", lead=5).flat(22, stars=1)
    l.home()
    return l


def shooter_run():
    l = Level("shooter-run", "shooters on ledges fire along the way")
    begin(l, 14)
    l.shooter(34).pit(10, lead=6).flat(26, stars=1).shooter(34).save()
    l.pit(12, "spikes", lead=5).flat(24)
    l.home()
    return l


def laser_gates():
    l = Level("laser-gates", "a lever turns the mirror, the beam opens the gate")
    begin(l, 10)
    l.step(2, 20, stars=1).step(-2, 0).laser_gate().pit(10, lead=6).flat(22)
    l.home()
    return l


def lever_bridges():
    l = Level("lever-bridges", "the lever at the foot of the step raises a bridge out of the pit")
    begin(l, 10)
    l.step(2, 20, stars=1).step(-2, 0).lever_bridge().flat(24, stars=1).pit(10, lead=6)
    l.flat(22)
    l.home()
    return l


def spring_ledges():
    l = Level("spring-ledges", "springs throw the ball up onto ledges too high to jump")
    begin(l, 16)
    l.spring(5, 26).pit(10, lead=6).flat(24, stars=1).step(-5, 20).spring(5, 24)
    l.home()
    return l


LEVELS = [spike_pits, walker_pits, saw_trenches, falling_spikes, cloud_crossing, teleport_walls,
          key_gates, lever_gates, pit_monsters, bat_caves, mace_alley, shooter_run, laser_gates,
          lever_bridges, spring_ledges]

if __name__ == "__main__":
    wanted = set(sys.argv[1:])
    for make in LEVELS:
        level = make()
        if not wanted or level.name in wanted:
            print(level.name, fit(level))
