"""A course: a level laid out left to right from pieces, with the input timeline that plays it.

Each piece adds its ground and objects at the cursor and the lines of the timeline that take
the ball through it. The ball is timed from a simple model of its roll (measured: it reaches
about 19.5 units/s after a second from rest, and a jump at speed carries it about 28
units, 3.5 high); walls too high to roll up stop it, and every climb waits against the wall first, so
that the model's error never adds up over a course.
"""
import math

from tmj import Map

SPEED = 19.5  # units per second at full roll
JUMP = 28.0  # length of a jump at full speed, take-off to landing on the same height
APEX = 3.4
ISLAND_DOWN = 7.9  # a take-off at this time of play lands on an island lift that is down  # height of the ball's centre above take-off at the top of a jump


def roll_time(distance):
    """Seconds from rest to roll a distance on flat ground, holding right."""
    if distance <= 10:
        return math.sqrt(max(distance, 0) / 10)
    return (distance + 9.5) / SPEED


class Course:
    def __init__(self, name, width, height=24, ground=6.0, summary="", start=2.5):
        self.name, self.summary = name, summary
        self.map = Map(width, height)
        self.x, self.h = 0.0, ground
        self.lines = []  # (time, action, comment)
        self.rest = (0.0, start + 0.5)  # where the ball rests when play begins
        self.count = {}
        self.clear_until = 5.0  # where the last jump lands (no wall before it); the start
        self.map.point("MapConfig", "map-config", 1, 1)
        self.map.rect("Ball", "ball", start, ground, 1, 1)

    # -- naming, timing ---------------------------------------------------------------

    def label(self, kind):
        self.count[kind] = self.count.get(kind, 0) + 1
        return f"{kind}-{self.count[kind]}"

    def when(self, x):
        """The time the ball's centre reaches x, rolling right from its last rest."""
        t0, x0 = self.rest
        return t0 + roll_time(x - x0)

    def say(self, time, action, comment=""):
        self.lines.append((round(time, 2), action, comment))

    def jump_at(self, time, comment=""):
        self.say(time, "right jump", comment)
        self.say(time + 0.1, "right")

    # -- decoration ---------------------------------------------------------------------

    def star(self, x, y):
        self.map.point("ObjectStar", self.label("star"), x, y)

    def stars(self, x0, x1, step=3.0, lift=1.0):
        x = x0
        while x <= x1 + 1e-6:
            self.star(x, self.h + lift)
            x += step

    def arc_stars(self, x0, count=1):
        """Stars at the top of the jump that takes off at x0, where its path runs flat."""
        for i in range(count):
            self.star(x0 + JUMP / 2 + 1 + 2 * (i - (count - 1) / 2), self.h + 0.5 + APEX - 0.3)

    # -- terrain pieces -----------------------------------------------------------------

    def flat(self, length, stars=True, step=3.0):
        """Ground at the current height; stars along it."""
        x0, x1 = self.x, self.x + length
        self.check_height()
        self.map.ground(self.label("ground"), x0, x1, self.h)
        if stars:
            self.stars(max(x0 + 2, self.clear_until), x1 - 2, step)
        self.x = x1
        return x0, x1

    def check_height(self):
        assert 2 <= self.h <= self.map.height - 5, f"{self.name}: ground at {self.h} at {self.x}"

    def up(self, rise, comment="up the step"):
        """A wall of `rise` (at most 2.5): the ball stops against it, then jumps up."""
        assert self.x >= self.clear_until, f"{self.name}: a wall at {self.x} under a jump"
        arrive = self.when(self.x - 0.5) + 0.9
        self.jump_at(arrive, comment)
        self.h += rise
        self.rest = (arrive, self.x + 0.4)

    def down(self, drop):
        """A ledge's edge: the ball rolls off onto lower ground."""
        self.h -= drop

    def pit(self, width, depth=2.0, danger="spikes", comment="over the pit", **options):
        """A gap at full speed: a jump over it, a pit floor with a danger below."""
        x0, x1 = self.x, self.x + width
        floor = self.h - depth
        self.map.ground(self.label("pit-floor"), x0, x1, floor)
        take_off = x0 - 1.5
        assert take_off >= self.clear_until + 2, f"{self.name}: a pit at {x0} under a jump"
        self.clear_until = take_off + JUMP + 6
        self.jump_at(self.when(take_off), comment)
        self.arc_stars(take_off, options.pop("arc", 1))
        mid = (x0 + x1) / 2
        if danger == "spikes":
            self.map.rect("ObjectFlax", self.label("spikes"), x0, floor - 0.25, width, 0.5)
        elif danger == "static":
            self.map.rect("ObjectFlax", self.label("spikes"), x0, floor - 0.25, width, 0.5)
            self.map.point("ObjectMonsterStatic", self.label("thorn"), mid, floor + 0.8)
        elif danger == "walker":
            self.map.point("ObjectMonsterMoveFlat", self.label("walker"), mid, floor + 0.4)
        elif danger == "bat":
            path = self.map.path(self.label("bat-path"), [(mid, floor + 1), (mid, self.h - 0.6)])
            self.map.point("ObjectMonsterFly2", self.label("bat"), mid, floor + 1,
                           m_path=path, m_moveTime=options.pop("move", 1.4))
        elif danger == "saw":
            path = self.map.path(self.label("saw-path"), [(x0 + 1, floor + 0.6),
                                                          (x1 - 1, floor + 0.6)])
            self.map.point("ObjectSaw", self.label("saw"), x0 + 1, floor + 0.6, m_path=path,
                           m_moveTime=options.pop("move", 1.6))
        elif danger == "follower":
            self.map.rect("ObjectFlax", self.label("spikes"), x1 - 3, floor - 0.25, 3, 0.5)
            self.map.point("ObjectMonsterFollow", self.label("follower"), x0 + 1.5, floor + 0.6)
        elif danger == "bee":
            path = self.map.path(self.label("bee-path"), [(x0 + 1.5, floor + 1.2),
                                                          (x1 - 1.5, floor + 1.2)])
            self.map.point("ObjectMonsterFly1", self.label("bee"), x0 + 1.5, floor + 1.2,
                           m_path=path, m_moveTime=options.pop("move", 2.0))
        elif danger == "shooter":
            self.map.rect("ObjectFlax", self.label("spikes"), x0, floor - 0.25, width - 2, 0.5)
            self.map.point("ObjectMonsterFire", self.label("shooter"), x1 - 1, floor + 0.55,
                           m_timeShoot=1.6)
        elif danger == "gunner":
            self.map.rect("ObjectFlax", self.label("spikes"), x0, floor - 0.25, width, 0.5)
            path = self.map.path(self.label("gunner-path"), [(x0 + 1.5, floor + 1.6),
                                                             (x1 - 1.5, floor + 1.6)])
            self.map.point("ObjectMonsterFly3", self.label("gunner"), x0 + 1.5, floor + 1.6,
                           m_path=path, m_moveTime=options.pop("move", 2.5))
        elif danger == "bobber":
            self.map.rect("ObjectFlax", self.label("spikes"), x0, floor - 0.25, width, 0.5)
            self.map.point("ObjectMonsterMoveUpDown", self.label("bobber"), mid, self.h - 0.3,
                           m_range=float(depth - 1.6), m_moveTime=1.5)
        self.x = x1
        return x0, x1

    def hop(self, danger, comment=None, **options):
        """A jump at speed over a danger on the ground; the flat is as long as the jump."""
        x0 = self.x
        self.flat(JUMP + 10, stars=False)
        take_off, mid = x0 + 2, x0 + 2 + JUMP / 2
        assert take_off >= self.clear_until + 2, f"{self.name}: a hop at {x0} under a jump"
        self.clear_until = take_off + JUMP + 6
        self.jump_at(self.when(take_off), comment or f"over the {danger}")
        self.arc_stars(take_off, 2)
        if danger == "pillar":
            self.map.rect("ObjecPillar", self.label("pillar"), mid - 0.4, self.h, 0.8,
                          options.get("height", 1.8))
        elif danger == "saw":
            path = self.map.path(self.label("saw-path"), [(mid - 3, self.h + 0.6),
                                                          (mid + 3, self.h + 0.6)])
            self.map.point("ObjectSaw", self.label("saw"), mid - 3, self.h + 0.6, m_path=path,
                           m_moveTime=options.get("move", 1.3))
        elif danger == "spikes":
            self.map.rect("ObjectFlax", self.label("spikes"), mid - 4, self.h - 0.25, 8, 0.5)
        elif danger == "thorns":
            for dx in (-3, 0, 3):
                self.map.point("ObjectMonsterStatic", self.label("thorn"), mid + dx, self.h + 0.6)

    def maces(self, count, spacing=7.0):
        """Maces over the road, each dropping just after the ball has rolled under it."""
        x0 = self.x
        length = count * spacing + 4
        self.flat(length, stars=False)
        for i in range(count):
            x = x0 + 4 + i * spacing
            self.star(x, self.h + 1)
            self.map.point("ObjectMace", self.label("mace"), x, self.h + 7.5,
                           m_timeWaitStart=round(self.when(x) + 0.5, 2))
        return x0, x0 + length

    def falling_spikes(self, count, spacing=5.0):
        """Spikes hanging over the road that fall as the ball rolls under them."""
        x0 = self.x
        self.flat(count * spacing + 4, stars=False)
        for i in range(count):
            x = x0 + 3 + i * spacing
            self.star(x, self.h + 1)
            self.map.point("ObjectFlaxFall", self.label("falling-spike"), x, self.h + 6.5,
                           m_timeDelay=0.3)

    def roof(self, x0, x1, bottom, thickness=2.0):
        self.map.ground(self.label("roof"), x0, x1, bottom + thickness, bottom)

    def lever_gate(self, keys="gate", drop=1.5, run=14):
        """Down a ledge to a tall gate; back to the lever at the ledge's foot, then through."""
        self.h -= drop
        x0 = self.x
        self.flat(run + 8, stars=False)
        lever = x0 + 0.65
        self.map.point("ObjectSwitch", self.label("lever"), lever, self.h, m_keys=keys)
        gate = x0 + run
        self.map.rect("ObjectDoor", self.label("gate"), gate, self.h, 1, 6,
                      m_key=keys.split(",")[0].strip(), m_time=0.5, m_distance=6.0)
        self.stars(x0 + 4, gate - 3, 3)
        stop = self.when(gate - 0.5) + 0.4
        self.say(stop, "left", "back to the lever")
        back = stop + roll_time(run - 1.5) + 0.5
        self.say(back, "right", "through the opened gate")
        self.rest = (back + 0.3, lever + 1.0)

    def plate_lift(self, rise=6.0, time=2.0, platform=False):
        """Up a step onto a plate in a dip, which calls the lift down; rolling off the plate
        onto it sends it up the high wall."""
        key = self.label("lift")
        self.up(2, "up onto the plate")
        climb = self.lines[-2][0]
        self.say(climb + 0.3, "none", "settle on the plate: the lift comes down")
        x0, h = self.x, self.h
        self.map.poly(self.label("dip"), [(x0, h), (x0 + 1.0, h), (x0 + 1.3, h - 0.4),
                                          (x0 + 2.9, h - 0.4), (x0 + 3.2, h), (x0 + 4, h),
                                          (x0 + 4, 0), (x0, 0)])
        self.map.point("ObjectSwitchPress", self.label("plate"), x0 + 2.1, h - 0.4, m_key=key)
        shaft = x0 + 4
        self.map.ground(self.label("shaft"), shaft, shaft + 3, h - 1.5)
        if platform:  # a platform on a path from the top down to the plate's level
            top, bottom = (shaft + 1.5, h + rise - 0.25), (shaft + 1.5, h - 0.25)
            path = self.map.path(self.label("lift-path"), [top, bottom])
            self.map.rect("ObjectElevatorPath", key, shaft, h + rise - 0.5, 3, 0.5, m_key=key,
                          m_path=path, m_moveTime=time)
        else:
            self.map.point("ObjectElevator", key, shaft + 1.5, h - 0.7, m_key=key,
                           m_height=rise + 1.1, m_time=time, m_topToBot=True)
        board = climb + 0.3 + time + 1.0
        self.say(board, "right", "onto the lift, which rises")
        self.x = shaft + 3
        self.h += rise
        self.star(shaft + 2.4, self.h - 2.5)
        self.rest = (board + time + 0.5, self.x)

    def laser_start(self):
        """The opening: back to the lever at the cliff's foot, which turns the mirror; the
        beam reflects into the receiver under the roof and opens the gate. The course must
        start with the ball at x = 13.5."""
        h = self.h
        self.map.ground(self.label("cliff"), 0, 9, h + 3)
        self.map.point("ObjectSwitch", self.label("lever"), 9.65, h, m_keys="mirror")
        self.flat(60, stars=False)
        self.map.point("ObjectLaserProjecter", self.label("laser"), 20, h + 0.4)
        self.map.point("ObjectMirror", self.label("mirror"), 20, h + 4.5, m_key="mirror",
                       m_startAngle=0.0, m_maxAngle=45.0, m_rotateSpeed=90.0)
        self.map.point("ObjectLaserReceiver", self.label("receiver"), 35, h + 4.55,
                       m_key="beam-gate")
        self.roof(32, 60, h + 4.95)
        self.map.rect("ObjectDoor", self.label("gate"), 41.5, h, 1, 4.95, m_key="beam-gate",
                      m_distance=4.95, m_time=0.5)
        self.map.rect("ObjectZoomCamera", self.label("zoom"), 14, h, 24, 6, m_ratio=1.35,
                      m_time=1.0)
        self.star(12, h + 1)
        for x in (24, 28, 38, 46, 50, 54):
            self.star(x, h + 1)
        self.lines.append((0.0, "left", "back to the lever"))
        self.say(1.0, "right", "under the beam and through the gate")
        self.rest = (1.6, 11.5)

    def key_door(self, run=16):
        """A key on the road, and further on the tall door it opens."""
        x0 = self.x
        self.flat(run + 6, stars=False)
        self.map.point("ObjectKey", self.label("key"), x0 + 4, self.h + 0.6, m_key=self.name)
        self.map.rect("ObjectDoorKey", self.label("key-door"), x0 + run, self.h, 1, 6,
                      m_key=self.name)
        self.stars(x0 + 7, x0 + run - 3, 3)
        # the door holds the ball until the key has flown in: at most this long
        self.rest = (self.when(x0 + run - 0.5) + 2.5, x0 + run - 0.5)

    def teleport_wall(self, rise=8.0):
        """A wall too high to climb; a teleport at its foot and its partner on top."""
        x0 = self.x
        self.flat(6, stars=False)
        a, b = self.label("teleport"), self.label("teleport")
        self.map.point("ObjectTeleport", a, x0 + 4, self.h + 0.6, m_privateKey=a,
                       m_publicKey=b)
        self.h += rise
        self.map.point("ObjectTeleport", b, x0 + 8, self.h + 0.6, m_privateKey=b,
                       m_publicKey=a)
        self.rest = (self.when(x0 + 4) + 0.3, x0 + 9)
        self.clear_until = x0 + 11

    def spring_wall(self, rise=6.0, force=82000.0):
        """A wall too high to jump; a spring at its foot throws the ball up onto it."""
        x0 = self.x
        self.flat(7, stars=False)
        self.map.rect("ObjectSprings", self.label("spring"), x0 + 4.4, self.h - 0.25, 1.2, 0.8,
                      m_force=force)
        self.star(x0 + 6, self.h + 3)
        arrive = self.when(x0 + 4.5)
        self.h += rise
        self.rest = (arrive + 1.2, x0 + 8)
        self.clear_until = x0 + 12

    def cart_ride(self, width=22.0):
        """Up onto a short station, roll gently into the cart, drive it over the spiked
        pit along its track and jump out on the far side."""
        self.up(2, "up onto the station")
        climb = self.lines[-2][0]
        self.say(climb + 0.35, "none", "let the ball roll into the cart")
        self.flat(3, stars=False)
        x0 = self.x
        self.map.ground(self.label("track-pit"), x0, x0 + width, self.h - 4.5)
        self.map.rect("ObjectFlax", self.label("spikes"), x0, self.h - 4.75, width, 0.5)
        self.map.line("ObjectCar", self.label("cart"), [(x0, self.h - 0.45),
                                                         (x0 + width, self.h - 0.45)])
        for i in range(1, 4):
            self.star(x0 + width * i / 4, self.h + 0.8)
        self.say(climb + 1.4, "right jump", "hop into the cart")
        self.say(climb + 1.5, "none")
        self.say(climb + 2.4, "right", "drive the cart")
        out = climb + 2.4 + width / 5.0
        self.jump_at(out, "out of the cart")
        self.x = x0 + width
        self.rest = (out + 0.6, self.x + 1)
        self.clear_until = self.x + 12

    def cloud_bridge(self, count=4, depth=3.0):
        """A spiked pit bridged by clouds, side by side: they carry a ball that keeps
        rolling."""
        x0 = self.x
        width = count * 3.0
        self.map.ground(self.label("pit-floor"), x0, x0 + width, self.h - depth)
        self.map.rect("ObjectFlax", self.label("spikes"), x0, self.h - depth - 0.25, width, 0.5)
        for i in range(count):
            self.map.rect("ObjectCloud", self.label("cloud"), x0 + 3 * i, self.h - 0.8, 3, 0.8)
            self.star(x0 + 3 * i + 1.5, self.h + 1)
        self.x += width

    def box_gate(self, run=14):
        """Up a step to a box; pushed into the slot at the foot of the next step, it holds
        the plate there down and the gate beyond stays open."""
        self.up(2, "up to the box")
        climb = self.lines[-2][0]
        self.say(climb + 0.3, "none")
        self.say(climb + 1.3, "right", "push the box into the slot")
        x0, h = self.x, self.h
        key = self.label("box-gate")
        self.map.rect("ObjectBox", self.label("box"), x0 + 3.5, h, 1, 1)
        slot = x0 + 8
        self.map.ground(self.label("ground"), x0, slot, h)
        self.map.ground(self.label("slot"), slot, slot + 1.3, h - 1.0)
        self.map.point("ObjectSwitchPress", self.label("plate"), slot + 0.65, h - 1.0,
                       m_key=key)
        self.x = slot + 1.3
        self.rest = (climb + 3.0, x0 + 2)  # pushing is slow: the climb waits long enough
        self.up(1, "over the box, up the step")
        self.flat(run + 6, stars=False)
        gate = slot + 1.3 + run
        self.map.rect("ObjectDoor", self.label("gate"), gate, self.h, 1, 6, m_key=key,
                      m_time=0.5, m_distance=6.0)
        self.stars(slot + 8, gate - 3, 3)

    def island_lift(self, rise=6.0):
        """Against a step, up it when the island below the high wall beyond is down, and
        onto the island, which carries the ball up the shaft."""
        move, dock = 3.0, 2.0
        arrive = self.when(self.x - 0.5) + 0.9
        # The island is down for a take-off at 7.9 s (found by trying), and every 10 s on.
        arrive += (ISLAND_DOWN - arrive) % (2 * (move + dock))
        self.jump_at(arrive, "up the step when the island is down")
        self.h += 2
        x0, h = self.x, self.h
        self.map.ground(self.label("ground"), x0, x0 + 4, h)
        shaft = x0 + 4
        self.map.ground(self.label("shaft"), shaft, shaft + 4.2, h - 4)
        self.map.rect("ObjectFlax", self.label("spikes"), shaft, h - 4.25, 4.2, 0.5)
        centre = shaft + 2.1
        path = self.map.path(self.label("island-path"), [(centre, h - 0.5),
                                                         (centre, h - 0.5 + rise)])
        self.map.rect("ObjectIsland", self.label("island"), shaft + 0.1, h - 1, 4, 1,
                      m_path=path, m_moveTime=move, m_timeWait=dock, m_spriteType=3)
        self.x = shaft + 4.2
        self.h += rise
        self.star(shaft + 3.5, h + rise / 2)
        self.rest = (arrive + 1.0 + dock + move + 0.3, self.x)

    def save_point(self, x=None):
        x = self.x - 4 if x is None else x
        self.map.rect("ObjectSavePoint", self.label("save-point"), x, self.h, 1, 2)

    def home(self, run=8):
        """The last stretch, ending against the right border in the home."""
        x0 = self.x
        self.flat(run, stars=False)
        self.map.width = int(math.ceil(self.x))
        self.map.rect("ObjectHome", "home", self.map.width - 2.5, self.h, 2, 2)
        self.lines.append((round(self.when(self.x) + 3.0, 2), "none", "home"))

    # -- output -------------------------------------------------------------------------

    def write(self, folder):
        self.map.save(f"{folder}/{self.name}.tmj")
        with open(f"{folder}/{self.name}.script", "w") as out:
            out.write(f"# {self.name}: {self.summary}\n")
            out.write("# Made by tools/levels/late_levels.py with the course.\n")
            out.write("0.0 right\n")
            last = 0.0
            for time, action, comment in sorted(self.lines, key=lambda line: line[0]):
                if time <= last:
                    time = round(last + 0.05, 2)
                last = time
                out.write(f"{time} {action}" + (f"  # {comment}" if comment else "") + "\n")
