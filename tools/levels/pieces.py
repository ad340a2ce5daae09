"""The pieces levels are laid out from: each adds its ground, its objects, its stars and the
lines of the timeline that take the ball through it, from the cursor on.

A piece starts and ends on ground with the ball rolling right at full speed, unless it says
otherwise; after a jump it leaves the landing clear.
"""
import math

import kit

RUN_OUT = 6.0  # clear ground after a landing
RUN_UP = 8.0   # level ground before a take-off: a ball thrown by a crest lands on it first

SPRING_FORCE = 82000.0      # the force of a spring that throws the ball onto a wall 6 high
MAX_SPRING_CLIFF = 14.0     # the highest cliff a spring is measured to throw the ball onto
LEDGE = 6.0                 # an upper way's ledge over the ground, at the top
LEDGE_AFTER_SPRING = 10.0   # where it starts: a ball thrown by the spring comes down on it


def lead_for(width):
    """How far before a gap of this width a jump at full speed takes off, its arc centred."""
    return max(2.5, (kit.JUMP_LENGTH - width) / 2 - 1.0)


def spring_force(rise):
    """The force of a spring at the foot of a wall this high that throws the ball onto it:
    SPRING_FORCE grown with the root of the height, and a tenth more. Measured from full speed,
    the least force that proves grows from 62000 for 6 to 117000 for 14; this keeps 18% or
    more over it."""
    return round(SPRING_FORCE * math.sqrt(rise / 6) * 1.1)


class Course(kit.Level):
    """A level of the campaign. A rescue level asks for its trapped balls instead of stars:
    the stars its pieces would put on the way are left out."""

    def __init__(self, name, world, about, ground=5.0, rescue=False):
        super().__init__(name, world, about, ground)
        self.rescue = rescue

    def star(self, x=None, air=False):
        if not self.rescue:
            super().star(x, air)

    # --- start and end --------------------------------------------------------------
    def begin(self, n=14, label=True, background=False):
        """The first stretch: the ball 2.5 from the left, the level's number beside it."""
        if label:
            self.obj("ObjectLevel", 7.5, self.g + 2.2)
        if background:
            self.obj("Background", 8, self.g + 8)
        return self.flat(n)

    def home(self, n=14):
        """The last stretch and the home against the right border (at a whole unit: the map's
        width)."""
        self.flat(n)
        self.to(math.ceil(self.x), self.g)
        self.obj("ObjectHome", self.x - 2.5, self.g, 2, 2)
        return self

    def save(self, n=8):
        """A save point on a level stretch."""
        self.obj("ObjectSavePoint", self.x + n / 2, self.g, 1, 2)
        return self.flat(n)

    # --- shapes ---------------------------------------------------------------------
    def rise(self, dh, n):
        return self.curve(abs(dh), n)

    def fall(self, dh, n):
        return self.curve(-abs(dh), n)

    def valley(self, depth, n, star=True):
        """A round dip the ball rolls through, a star at its bottom."""
        n = max(n, math.sqrt(kit.LAUNCH * depth))
        if star:
            self.star(self.x + n / 2)
        return self.hill(-depth, n)

    def steep(self, h, top=8.0, down=None, grad=kit.STEEP, star=True):
        """A steep bank h high that only a ball with a run-up gets up (the run-up is part of
        it), a level top, and a long curve down again (down: its length)."""
        self.flat(12)
        self.ramp(h, h / grad)
        if star:
            self.star(self.x + top / 2)
        self.flat(top)
        return self.curve(-h, down or 3 * h)

    def climb(self, dh, n=24.0, lead=6.0, star=True):
        """A face up (at most kit.CLIMB), jumped onto from lead before it."""
        assert 0 < dh <= kit.CLIMB + 1e-6, dh
        self.flat(lead + RUN_UP)
        self.jump(self.x - lead)
        self.face(dh)
        n = max(n, kit.JUMP_LENGTH - lead + RUN_OUT)
        if star:
            self.star(self.x + n - 4)
        return self.flat(n)

    def drop(self, dh, n=12.0):
        """A face down, rolled off."""
        assert 0 < dh <= kit.CLIMB + 1e-6, dh
        return self.face(-dh).flat(n)

    # --- pits -----------------------------------------------------------------------
    def pit(self, w, depth=2.0, danger="spikes", lead=None, star=True, **options):
        """A gap w wide with its floor depth below (at most kit.CLIMB: a ball that falls in
        gets out again) and a danger on it; the ball jumps it from full speed."""
        assert depth <= kit.CLIMB + 1e-6 and w <= 18, (w, depth)
        lead = lead_for(w) if lead is None else lead
        self.flat(lead + RUN_UP)
        self.jump(self.x - lead)
        x0, floor = self.x, self.g - depth
        self.face(-depth).flat(w).face(depth)
        self.danger(danger, x0, x0 + w, floor, **options)
        self.flat(lead + 2 + RUN_OUT)
        if star:
            self.star(self.x - 2)
        return self

    def danger(self, kind, x0, x1, floor, move=None):
        """A danger on the floor of a pit from x0 to x1: spikes, a walker, a saw, thorns (a
        biter on spikes), a hanger, a bat, a bee, a gunner (which drops its shots, over
        spikes) or a follower; move: the mover's time for one pass."""
        mid, w = (x0 + x1) / 2, x1 - x0
        if kind in ("spikes", "thorns", "gunner"):
            self.obj("ObjectFlax", x0, floor - 0.25, w, 0.5)
        if kind == "walker":
            self.obj("ObjectMonsterMoveFlat", mid, floor + 0.4)
        elif kind == "saw":
            route = self.path([(x0 + 1, floor + 0.6), (x1 - 1, floor + 0.6)])
            self.obj("ObjectSaw", x0 + 1, floor + 0.6, m_path=route, m_moveTime=move or 1.6)
        elif kind == "thorns":
            self.obj("ObjectMonsterStatic", mid, floor + 0.7)
        elif kind == "hanger":
            self.obj("ObjectMonsterMoveUpDown", mid, floor + 2.3,
                     m_range=1.4, m_moveTime=move or 1.5)
        elif kind == "bat":
            route = self.path([(x0 + 1.5, floor + 1.3), (x1 - 1.5, floor + 1.3)])
            self.obj("ObjectMonsterFly2", x0 + 1.5, floor + 1.3, m_path=route,
                     m_moveTime=move or 1.4)
        elif kind == "bee":
            route = self.path([(x0 + 1.5, floor + 1.2), (x1 - 1.5, floor + 1.2)])
            self.obj("ObjectMonsterFly1", x0 + 1.5, floor + 1.2, m_path=route,
                     m_moveTime=move or 2.0)
        elif kind == "gunner":
            route = self.path([(x0 + 1.5, floor + 1.5), (x1 - 1.5, floor + 1.5)])
            self.obj("ObjectMonsterFly3", x0 + 1.5, floor + 1.5, m_path=route,
                     m_moveTime=move or 2.5)
        elif kind == "follower":
            # It rolls after the ball wherever it is, up walls too: lips over the pit's walls
            # keep it in (and no spikes, which would throw it out).
            self.obj("ObjectMonsterFollow", x1 - 2, floor + 0.6)
            top = self.ground_at(x0 - 0.01)
            self.block(x0, x0 + 0.8, top - 0.4, top, "lip")
            self.block(x1 - 0.8, x1, top - 0.4, top, "lip")
        elif kind != "spikes":
            raise ValueError(kind)

    def lifeboat(self, w=16.0, depth=4.0):
        """A wide spiked pit too deep to jump out of, with an island going to and fro low in
        it: the way out after a fall. The ball jumps it."""
        lead = lead_for(w)
        self.flat(lead + RUN_UP)
        self.jump(self.x - lead)
        x0, floor = self.x, self.g - depth
        self.face(-depth).flat(w).face(depth)
        self.obj("ObjectFlax", x0, floor - 0.25, w, 0.5)
        route = self.path([(x0 + 2.5, floor + 1.2), (x0 + w - 2.5, floor + 1.2)])
        self.obj("ObjectIsland", x0 + 0.5, floor + 1.2, 4, 1, m_path=route, m_moveTime=3.0,
                 m_timeWait=1.0, m_spriteType=1)
        self.flat(lead + 2 + RUN_OUT)
        self.star(self.x - 2)
        return self

    # --- dangers on the way ---------------------------------------------------------
    def hop(self, danger, star=True):
        """A danger on level ground, jumped from full speed: a pillar, a spike strip, a saw
        or thorns."""
        self.flat(RUN_UP)
        x0 = self.x
        self.jump(x0 + 2)
        mid = x0 + 2 + kit.JUMP_LENGTH / 2
        g = self.g
        if danger == "pillar":
            self.obj("ObjecPillar", mid - 0.4, g, 0.8, 1.8)
        elif danger == "spikes":
            self.obj("ObjectFlax", mid - 4, g - 0.25, 8, 0.5)
        elif danger == "saw":
            route = self.path([(mid - 3, g + 0.6), (mid + 3, g + 0.6)])
            self.obj("ObjectSaw", mid - 3, g + 0.6, m_path=route, m_moveTime=1.3)
        elif danger == "thorns":
            for dx in (-3, 0, 3):
                self.obj("ObjectMonsterStatic", mid + dx, g + 0.6)
        else:
            raise ValueError(danger)
        self.flat(kit.JUMP_LENGTH + 2 + RUN_OUT)
        if star:
            self.star(self.x - 3)
        return self

    def maces(self, count, spacing=7.0, star=True):
        """Maces over the way, each dropping soon after the ball has rolled under it."""
        x0 = self.x
        self.flat(count * spacing + 4)
        for i in range(count):
            x = x0 + 4 + i * spacing
            if star:
                self.star(x)
            # Up until timed to the traced play (Level.tune).
            o = self.obj("ObjectMace", x, self.g + 7.5, m_timeMove=0.6, m_timeWaitEnd=1.0,
                         m_timeWaitStart=1000.0)
            self.tune(o, "mace", x)
        return self

    def icicles(self, count, spacing=5.0, star=True):
        """Spikes hanging over the way that fall as the ball rolls under them."""
        x0 = self.x
        self.flat(count * spacing + 4)
        for i in range(count):
            x = x0 + 3 + i * spacing
            if star and i % 2 == 0:
                self.star(x + 1)
            self.obj("ObjectFlaxFall", x, self.g + 6.0, m_timeDelay=0.25)
        return self

    def bridge_shooter(self, n=24.0):
        """A shooter on a bridge over the way, firing back along it over the rolling ball's
        head: only a ball that jumps there is hit."""
        x0 = self.x
        self.flat(n)
        deck = self.g + 2.4
        self.block(x0 + n - 6, x0 + n - 2, deck, deck + 0.6, "bridge")
        self.lintel(x0, deck - 0.2, deck + 2.6)
        self.obj("ObjectMonsterFire", x0 + n - 3, deck + 0.6 + 0.55, m_timeShoot=1.6)
        self.star(x0 + n / 2)
        return self.flat(RUN_OUT)

    def lintel(self, x0, bottom, top):
        """A block over the way that the shots fired back along it break on, so that they
        never reach a jump before it."""
        self.block(x0 + 0.5, x0 + 1.5, bottom, top, "lintel")

    def patrol(self, kind=1, n=30.0, height=2.9):
        """A flyer going to and fro over the way, over the rolling ball's head."""
        assert kind in (1, 2), "the third kind drops its shots: over a pit only (danger)"
        x0, y = self.x, self.g + height
        route = self.path([(x0 + 4, y), (x0 + n - 4, y)])
        self.obj(f"ObjectMonsterFly{kind}", x0 + 4, y, m_path=route, m_moveTime=3.0)
        self.star(x0 + n / 2)
        return self.flat(n)

    def cave(self, n, headroom=5.0, zoom=1.6):
        """A low roof from n back to here (call after the cave's ground), and a zoom out to
        show it."""
        x0 = self.x - n
        self.roof(x0, headroom)
        self.obj("ObjectZoomCamera", x0, self.g - 12, n, 30, m_ratio=zoom, m_time=1.0)
        return self

    # --- machines -------------------------------------------------------------------
    def key_door(self, run=18.0, key=None):
        """A key on the way and, run further on, the door it opens."""
        key = key or self.label("key")
        x0 = self.x
        self.flat(run)
        # In place from the first play on: the door lets the ball through only with it.
        self.obj("ObjectKey", x0 + 4, self.g + kit.BALL + 0.1, m_key=key)
        self.obj("ObjectDoorKey", self.x, self.g, 1, 3.4, m_key=key)
        self.flat(16)
        self.star(self.x - 4)
        return self

    def teleport_wall(self, rise=6.0):
        """A wall too high to jump, a teleport at its foot and its partner on top (each
        the other's way back)."""
        x0 = self.x
        self.flat(6)
        a, b = self.label("teleport"), self.label("teleport")
        self.obj("ObjectTeleport", x0 + 4, self.g + 0.6, m_privateKey=a, m_publicKey=b)
        self.face(rise)
        self.obj("ObjectTeleport", x0 + 9, self.g + 0.6, m_privateKey=b, m_publicKey=a)
        self.flat(28)  # the camera catches up with the ball before the star
        self.star(self.x - 3)
        return self

    def spring_wall(self, rise=6.0, force=SPRING_FORCE):
        """A wall too high to jump and a spring at its foot that throws the ball up onto it
        (and back up after a fall)."""
        x0 = self.x
        self.flat(7)
        self.obj("ObjectSprings", x0 + 4.4, self.g - 0.25, 1.2, 0.8, m_force=force)
        self.face(rise)
        self.flat(16)
        self.star(self.x - 3)
        return self

    def cloud_bridge(self, count=4, depth=2.4):
        """A spiked trench bridged by clouds side by side, rolled over."""
        x0, w = self.x, count * 3.0
        self.face(-depth).flat(w).face(depth)
        self.obj("ObjectFlax", x0, self.g - depth - 0.25, w, 0.5)
        for i in range(count):
            self.obj("ObjectCloud", x0 + 3 * i, self.g - 0.8, 3, 0.8)
        self.star(x0 + w / 2)
        return self.flat(RUN_OUT)

    def lever_gate(self, back=30.0, ahead=16.0):
        """A step down to a shut gate; the lever that opens it stands at the step's foot,
        flown over as the ball rolls off the step: to the gate, back to the lever, then
        through."""
        key = self.label("gate")
        lever = self.step_down_to_lever(key)
        self.flat(back - 8)
        self.hint()  # for a ball waiting at the gate
        self.flat(8)
        self.obj("ObjectDoor", self.x, self.g, 1, 4, m_key=key, m_time=0.5)
        self.back_to(lever, self.x - 2.5)
        self.star(lever + back / 2)
        self.flat(ahead)
        return self

    def step_down_to_lever(self, keys):
        """Up a step and rolled off it, over a pocket 1.5 lower with the lever in it and a
        step down again: the ball flies over both on the way. Returns the lever's x."""
        self.climb(2.5, 16, star=False)
        self.face(-1.5)  # the lever's knob stays under the step's top
        lever = self.x + 0.65
        # A lever follows the levers of its m_syncKey: each its own.
        self.obj("ObjectSwitch", lever, self.g, m_keys=keys, m_syncKey=self.label("lever"))
        self.flat(3.0).face(-1.0)
        return lever

    def back_to(self, lever, turn):
        """At turn, back left against the pocket's face, a hop up into it from rest and a slow
        roll against the lever, which turns over; then on to the right. (A lever hit at speed
        may spring back.)"""
        self.go(turn, "left")
        self.when(lever + 2.35 + kit.BALL + 0.06, [(0.9, "left jump"), (1.0, "left")],
                  back=True)
        self.go(lever + 0.3, "right", back=True)

    def up_from_rest(self, dh=2.0, settle=False, then=()):
        """A step the ball rolls against and stops at (a ball rolled hard into a wall rides up
        it for a while), then hops up from rest, landing just beyond the face; it rolls on,
        or with settle lets go to come to rest there; then: more (seconds, action) lines,
        from the hop."""
        hop = 0.9
        lines = [(hop, "right jump")]
        lines += [(hop + 0.1, "right"), (hop + 0.3, "none")] if settle else [(hop + 0.25, "right")]
        self.when(self.x - kit.BALL - 0.06, lines + [(hop + t, action) for t, action in then])
        return self.face(dh)

    def laser_gate(self, back=24.0):
        """The lever turns a mirror into the beam of a laser below it; the beam reaches the
        receiver under a low roof, which opens the gate beneath."""
        key = self.label("laser")
        lever = self.step_down_to_lever(f"{key}-mirror")
        g, L = self.g, lever + back
        self.obj("ObjectLaserProjecter", L + 10.35, g + 0.4)
        self.obj("ObjectMirror", L + 10.35, g + 4.5, m_key=f"{key}-mirror", m_startAngle=0.0,
                 m_maxAngle=45.0, m_rotateSpeed=90.0)
        self.obj("ObjectLaserReceiver", L + 25.35, g + 4.55, m_key=f"{key}-gate")
        self.obj("ObjectDoor", L + 31.85, g, 1, 4.95, m_key=f"{key}-gate", m_distance=4.95,
                 m_time=0.5)
        self.block(L + 22.35, L + 36, g + 4.95, g + 7.5, "roof")
        self.back_to(lever, L + 29.35)
        self.star(lever + back / 2)
        self.flat(L + 44 - self.x)
        self.star(self.x - 4)
        return self

    def lever_bridge(self, back=34.0):
        """The lever opens a gate and raises a bridge of four lifts out of the spiked pit
        behind it."""
        key = self.label("bridge")
        lever = self.step_down_to_lever(f"{key}-gate, {key}")
        self.flat(lever + back - self.x)
        self.obj("ObjectDoor", self.x - 2, self.g, 1, 4, m_key=f"{key}-gate", m_time=0.5)
        self.back_to(lever, self.x - 4.5)
        self.star(lever + back / 2)
        x0, depth = self.x, 2.4
        self.face(-depth).flat(12).face(depth)
        self.obj("ObjectFlax", x0, self.g - depth - 0.25, 12, 0.5)
        for i in range(4):
            self.obj("ObjectElevator", x0 + 1.5 + 3 * i, self.g - depth, m_key=key,
                     m_height=depth + 0.1, m_time=0.8 + 0.2 * i)
        self.flat(kit.JUMP_LENGTH)  # a bridge still rising may throw the ball
        self.star(self.x - 3)
        return self

    def plate_lift(self, rise=6.0, time=2.0, platform=False):
        """Against a step and up it onto a plate in a dip, which calls the lift down; rolling
        on onto the lift, against the high wall, takes the ball up."""
        key = self.label("lift")
        self.flat(10)
        # Settled on the plate, the ball waits for the lift to come down.
        self.up_from_rest(settle=True, then=[(0.3 + time + 1.0, "right")])
        x0, h = self.x, self.g
        self.to(x0 + 1.0, h).to(x0 + 1.3, h - 0.4).to(x0 + 2.9, h - 0.4).to(x0 + 3.2, h)
        self.to(x0 + 4, h)
        self.obj("ObjectSwitchPress", x0 + 2.1, h - 0.4, m_key=key)
        shaft = x0 + 4
        self.face(-1.5).flat(3)
        if platform:  # a platform on a path from the top down to the plate's level
            top, bottom = (shaft + 1.5, h + rise - 0.25), (shaft + 1.5, h - 0.25)
            route = self.path([top, bottom])
            self.obj("ObjectElevatorPath", shaft, h + rise - 0.5, 3, 0.5, m_key=key,
                     m_path=route, m_moveTime=time)
        else:
            self.obj("ObjectElevator", shaft + 1.5, h - 0.7, m_key=key, m_height=rise + 1.1,
                     m_time=time, m_topToBot=True)
        self.g = h - 1.5
        self.face(rise + 1.5)
        self.flat(16)
        self.star(self.x - 4)
        return self

    def cloud_hops(self, count=3, depth=2.4, width=8.0):
        """A wide spiked trench crossed from cloud to cloud: the jump is held, so the ball
        jumps again as it lands (on ground such hops land 27.1, 55.4, 83.8, 112.3 on)."""
        landings = (27.1, 55.4, 83.8, 112.3, 140.7)[:count + 1]
        self.flat(RUN_UP)
        x0 = self.x
        take_off = x0 - 3.0  # clear of the edge, a frame or two late as well
        self.when(take_off, [(0, "right jump")])
        clouds = [take_off + d for d in landings[:-1]]
        self.go(clouds[-1] + 3, "right")
        end = take_off + landings[-1] - 8
        self.face(-depth).to(end, self.g).face(depth)
        self.obj("ObjectFlax", x0, self.g - depth - 0.25, end - x0, 0.5)
        for c in clouds:
            self.obj("ObjectCloud", c - width / 2 + 1, self.g - 0.8, width, 0.8)
            self.star(c + 1, air=True)
        self.flat(16)
        return self

    def cart_ride(self, width=22.0):
        """Against a station and up onto it, rolled down its slope against the cart, hopped
        into it, the cart driven along its track over a spiked canyon, and out with a jump on
        the far side."""
        self.flat(10)
        self.up_from_rest(settle=True)  # and rolls down against the cart
        self.ramp(-0.3, 3)
        x0, depth = self.x, 2.4
        # Against the cart's back wall (the ball rides with the cart from its first touch):
        # over it into the bed, then drive.
        self.when(x0 - kit.BALL - 0.25, [(0.5, "right jump"), (0.6, "none"), (1.5, "right")])
        self.face(-depth).flat(width).face(depth)
        self.obj("ObjectFlax", x0, self.g - depth - 0.25, width, 0.5)
        self.path([(x0, self.g - 0.45), (x0 + width, self.g - 0.45)], cls="ObjectCar")
        self.jump(x0 + width - 2.5)  # out at the end of the track
        for i in range(1, 4):
            self.star(x0 + width * i / 4, air=True)
        self.flat(kit.JUMP_LENGTH)
        return self

    def box_gate(self, run=14.0):
        """Against a step and up it to a box, pushed slowly into the slot at the foot of the
        next step, where it holds a plate down: the gate beyond opens. Over the box and up."""
        key = self.label("box-gate")
        self.flat(10)
        self.up_from_rest(settle=True, then=[(1.0, "right")])  # then pushes
        x0, h = self.x, self.g
        self.obj("ObjectBox", x0 + 3.5, h, 1, 1)
        slot = x0 + 8
        self.flat(8).face(-1.0).flat(1.3).face(1.0)
        self.obj("ObjectSwitchPress", slot + 0.65, h - 1.0, m_key=key)
        self.up_from_rest(1.0)  # over the box in the slot, against the step and up it
        self.flat(run + 4)
        self.obj("ObjectDoor", slot + 1.3 + run, self.g, 1, 6, m_key=key, m_time=0.5,
                 m_distance=6.0)
        self.flat(16)
        self.star(self.x - 4)
        return self

    def bat_cave(self, pits=2, headroom=5.0):
        """A cave under a low roof, bats flitting over its pits."""
        x0 = self.x
        self.flat(6)
        for _ in range(pits):
            self.pit(10, 2.0, "bat")
        self.flat(4)
        return self.cave(self.x - x0, headroom)

    def hint(self, n=8.0):
        """A hint that shows once the ball lingers here."""
        self.obj("ObjectHint", self.x, self.g, n, 4, m_time=3.0)
        return self

    def trapped(self, x=None):
        """A trapped ball to rescue, on the way."""
        self.pickup("ObjectBall", x)
        return self

    def rewards(self, n=24.0):
        """Advert rewards and the special key on the way: a heart, a skin, the magnet."""
        x0 = self.x
        self.pickup("ObjectAds", x0 + 4, m_spriteType=0, m_quantity=1)
        self.pickup("ObjectAdsSkin", x0 + 10, m_skin=7)
        self.pickup("ObjectAdsFree", x0 + 16, m_spriteType=2)
        self.pickup("ObjectKeySpecial", x0 + 21)
        return self.flat(n)

    # --- heights --------------------------------------------------------------------
    def stairs_up(self, steps, dh=2.5, tread=5.0, star=True):
        """A flight of steps each too high to roll up (at most kit.CLIMB, so a ball that rolls
        off one gets back), hopped up one by one from rest: height for time rather than
        length. Then up to speed again."""
        assert 0 < dh <= kit.CLIMB + 1e-6, dh
        self.flat(10)
        for _ in range(steps):
            self.up_from_rest(dh)
            self.flat(tread)
        self.flat(14)
        if star:
            self.star(self.x - 3)
        return self

    def stairs_down(self, steps, dh=2.5, tread=14.0, star=True):
        """A flight of faces down, rolled off at speed (the ball flies over the shorter treads);
        each face is at most kit.CLIMB, so a ball gets back up step by step."""
        assert 0 < dh <= kit.CLIMB + 1e-6, dh
        for _ in range(steps):
            self.face(-dh).flat(tread)
        if star:
            self.star(self.x - 3)
        return self

    def tower(self, steps, top=10.0, dh=2.5, down=None):
        """Up a tower by its steps, a star on its top, and a long curve down its far side
        (down: its length)."""
        self.stairs_up(steps, dh, star=False)
        self.star(self.x - 6)
        self.flat(top)
        return self.fall(steps * dh, down or 2.5 * steps * dh)

    def summit(self, rise, top=10.0, down=None, star=True):
        """A mountain: a long curve up, a level top with a star, and a curve down again (down:
        how far; none stays up)."""
        self.rise(rise, 0)
        if star:
            self.star(self.x + top / 2)
        self.flat(top)
        if down:
            self.fall(down, 0)
        return self

    def spring_cliff(self, rise=6.0):
        """A cliff too high to jump (up to MAX_SPRING_CLIFF) and a spring at its foot strong
        enough to throw the ball onto it: the spring of spring_wall, its force to match."""
        assert rise <= MAX_SPRING_CLIFF, rise
        return self.spring_wall(rise, spring_force(rise))

    def upper_route(self, n=48.0, danger="walker", stars=3, force=SPRING_FORCE):
        """Two ways on: a spring on the way throws the ball up onto a long ledge, stars on it;
        under it the lower way crosses a pit with a danger in it (the way of a ball that jumps
        the spring or rolls back off the ledge). The ball rolls off the ledge's end onto the
        ground where the two ways meet."""
        x0, g = self.x, self.g
        self.flat(7)
        self.obj("ObjectSprings", x0 + 4.4, g - 0.25, 1.2, 0.8, m_force=force)
        top, start = g + LEDGE, x0 + 4.4 + LEDGE_AFTER_SPRING
        self.block(start, start + n, top - 0.6, top)
        for i in range(stars):
            self.star(start + n * (i + 1) / (stars + 1))
        pit = start + n / 2 - 6
        self.flat(pit - self.x)
        self.face(-2.0).flat(12).face(2.0)
        self.danger(danger, pit, pit + 12, g - 2.0)
        self.flat(start + n - self.x)
        return self.flat(kit.JUMP_LENGTH + RUN_OUT)

    def fork(self, floor=16.0, drop=5.0, below="saw", coins=4, star=True):
        """Two ways on. A ledge kit.CLIMB over the ground starts where the ground dips drop
        into a lower way and runs on over it: a ball that jumps rolls along the ledge (the
        timeline's way, with the star) and off its end onto the climb out; one that rolls on
        passes under the ledge's edge into the lower way, past its danger (below, see danger:
        not a walker, which walks up out of it) and its coins, and climbs out to the same
        place."""
        rise, thickness, lead = kit.CLIMB, 0.8, 10.5  # over the ledge's edge when it comes
        self.flat(lead + RUN_UP)
        self.jump(self.x - lead)
        x0, top = self.x, self.g + rise
        self.fall(drop, 0)
        low, x1 = self.g, self.x
        self.flat(floor)
        self.danger(below, x1, self.x, low)
        for i in range(coins):
            self.obj("ObjectCoin", x1 + floor * (i + 0.5) / coins, low + 0.6)
        foot = self.x
        self.rise(rise + drop, 0)
        # The ledge ends where the climb out has come up to kit.CLIMB under it.
        end = next(x / 100 for x in range(math.ceil(foot * 100), math.ceil(self.x * 100))
                   if self.ground_at(x / 100) >= top - kit.CLIMB)
        self.block(x0, end, top - thickness, top, "ledge")
        if star:
            self.star(x0 + 22)
        return self.flat(RUN_OUT)

    def tunnel(self, inside, depth=6.5, headroom=5.0, mound=4.0, zoom=1.4):
        """Down a curve into a tunnel through a hill, through it with the pieces of
        inside(course) (level ones), and up a curve out of it; the hill's top is mound over the
        ground before it. The kit's ground check stands the ball on the hill: a star laid in
        the tunnel goes where the ball next rolls on the ground, after it, unless it goes in
        the air."""
        assert depth >= headroom + 1, (depth, headroom)
        top = self.g
        self.fall(depth, 0)
        self.flat(2)
        x0 = self.x
        inside(self)
        self.flat(2)
        x1, under = self.x, self.g + headroom
        count = max(4, int((x1 - x0) / 4))
        crest = [(x1 - (x1 - x0) * i / count,
                  round(top + mound * math.sin(math.pi * i / count), 3))
                 for i in range(count + 1)]
        self.solid([(x0, under), (x1, under)] + crest, "hill")
        self.obj("ObjectZoomCamera", x0, self.g - 6, x1 - x0, 20, m_ratio=zoom, m_time=1.0)
        return self.rise(depth, 0)


class Arena(kit.Level):
    """A boss's arena: one flat floor between two walls, the ball at the left wall, the boss
    to the right, the home in the middle once the boss is beaten. Two timelines: one buys
    the boosts (played with coins), one fights without (five hits instead of three)."""

    FLOOR, WALL, WALL_TOP = 4.0, 3.5, 16.0
    # The fights are timed to the boss (game/objects/ObjectBoss1, ObjectBoss2) and these
    # widths; found by trying, with margins of about 0.2 units and 0.2 s either way.
    KINDS = {
        # boss, width, where it stands, its fields, the boosts bought, first jump, next jump
        # after the ball reached the wall, how far from the wall the ball lets go, and how
        # long the boost panel takes to close by itself once everything is bought
        "boss1": dict(cls="ObjectBoss1", width=33, at=24.0, buys=("button-buy", "button-close"),
                      fields=dict(price=(200, 300)), first=8.4, next=4.5, release=0.7),
        "boss2": dict(cls="ObjectBoss2", width=23, at=14.0, buys=("button-buy", "button-buy"),
                      fields=dict(price=(250, 400), m_timeStun=4.0), first=7.6, next=5.0,
                      release=0.8, panel=0.5),
    }

    def __init__(self, name, world, about, kind, decor=()):
        super().__init__(name, world, about, ground=self.FLOOR, start=4.0)
        self.kind = kind
        setup = self.KINDS[kind]
        W = setup["width"]
        self.flat(W)
        self.plan = []
        self.block(0, self.WALL, self.FLOOR, self.WALL_TOP, "left-wall")
        self.block(W - self.WALL, W, self.FLOOR, self.WALL_TOP, "right-wall")
        self.obj("ObjectLevel", W / 2, 12)
        damage, health = setup["fields"]["price"]
        props = {"m_itemDamage.price": damage, "m_itemDamage.ratio": 2,
                 "m_itemDamage.active": True, "m_itemHealth.price": health,
                 "m_itemHealth.ratio": 2, "m_itemHealth.active": True}
        props.update({k: v for k, v in setup["fields"].items() if k != "price"})
        self.obj(setup["cls"], setup["at"], self.FLOOR, name="boss", **props)
        self.obj("ObjectHome", W / 2 - 1, self.FLOOR, 2, 2)
        for i in range(5):
            self.obj("ObjectCoin", 8 + (W - 16) * i / 4, self.FLOOR + 0.6)
        for place in decor:
            place(self)
        self.plan = self.fight(setup, hits=3, buys=setup["buys"])
        self.coins_owned = 1000
        self.extra_proofs = {".no-boosts": (self.fight(setup, hits=5, buys=()), 0)}
        self.limit = 90

    def height(self):
        return 20  # the walls' tops and a view of sky over them

    def fight(self, setup, hits, buys):
        """Waits at a wall while the boss closes in; jumps onto it once it is stunned (the
        second boss is hopped first: it fires on landing), lets go close to the wall so as to
        come down on it, rolls off to the other wall, and so on; at last through the home's
        approach, which opens it, to the far wall and back into it."""
        W, inner = setup["width"], (self.WALL + 0.5, setup["width"] - self.WALL - 0.5)
        taps = [(0.2 + 0.2 * i, f"tap {b}") for i, b in enumerate(buys or ("button-close",))]
        plan = [(None, taps)]
        # the fight starts as the panel closes
        t = setup["first"] + taps[-1][0] - 0.2 + (setup.get("panel", 0) if buys else 0)
        going = "right"
        for k in range(hits):
            toward_right = going == "right"
            lines = []
            if setup["cls"] == "ObjectBoss2":
                lines += [(t, "jump"), (t + 0.1, "none")]
                t += 1.1
            lines.append((t, f"{going} jump"))
            if k == 0:
                plan[-1][1].extend(lines)
            else:
                plan.append((self._at_wall(toward_right, inner), [(0, "none")] + lines))
            edge = inner[0] + setup["release"] if toward_right else inner[1] - setup["release"]
            plan.append((("x", ">=" if toward_right else "<=", round(edge, 2)),
                         [(0, "none"), (0.6, going)]))
            going = "left" if toward_right else "right"
            t = setup["next"]
        # the last hit's roll goes on: to the far wall through the home's approach and back
        last_right = going == "left"
        far = inner[1] - 1.0 if last_right else inner[0] + 1.0
        plan.append((("x", ">=" if last_right else "<=", far), [(0, going)]))
        return plan

    @staticmethod
    def _at_wall(left, inner):
        return ("x", "<=", inner[0] + 0.5) if left else ("x", ">=", inner[1] - 0.5)
