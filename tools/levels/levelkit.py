"""Builds side-view levels from segments and times their input timelines by positions.

A designer's tool (not needed by the game or its tests). World units, y up, the map's
bottom-left corner at the origin; written as Tiled maps (32 pixels a unit, y down).
Timing: each event of a level happens when the ball passes an x position; `fit` plays the
level with build/bopli --overview --trace, reads where the ball is frame by frame and turns
the events into a timeline, one event at a time. Stars are put on the traced path.
"""
import json
import os
import pathlib
import subprocess
import tempfile

PX = 32
ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "content" / "levels"
BOPLI = ROOT / "build" / "bopli"
BALL_ON_SLOPE = 0.6  # the ball's centre over the ground when it rolls on a ramp
SEARCH_SECONDS = 60  # how long past the last event the ball may roll to the next one


class Level:
    def __init__(self, name, about, height=22, ground=5):
        self.name, self.about, self.height = name, about, height
        self.x, self.g = 0.0, ground
        self.terrain, self.objects, self.paths = [], [], []
        self.roofs = []  # outlines of the terrain hanging from the top
        self.events = []  # (x, action, arg): the action when the ball passes x
        self.stars = []   # x positions; the height comes from the traced path
        self.pickups = []  # (class, x, properties): put on the traced path as the stars
        self.notes = []   # comment lines for the timeline
        self.segments = []  # (x, kind) of the combined levels, for messages
        self.lines = None

    # --- terrain -------------------------------------------------------------------------
    def block(self, x0, x1, top, bottom=0.0, name="ground"):
        """Solid from bottom up to top between x0 and x1; it joins the outline of the last
        piece of its name where that ends at x0 (a step becomes one face of one piece)."""
        self.profile([(x0, top), (x1, top)], bottom, name)

    def profile(self, points, bottom=0.0, name="ground"):
        """A piece of terrain under a top line of (x, y) points, left to right."""
        last = self.terrain[-1] if self.terrain else None
        x0 = points[0][0]
        if not (last and last[0] == name and last[1] == bottom and last[2][-1][0] == x0):
            self.terrain.append((name, bottom, [points[0]]))
        top = self.terrain[-1][2]
        for point in points:
            if point == top[-1]:
                continue
            if len(top) > 1 and top[-2][1] == top[-1][1] == point[1]:
                top[-1] = point  # one edge for one level stretch
            else:
                top.append(point)

    def surface(self, x):
        """The height of the ground (not roofs) under x."""
        best = 0.0
        for _, bottom, top in self.terrain:
            if bottom > 0 or not top[0][0] <= x <= top[-1][0]:
                continue
            for (xa, ya), (xb, yb) in zip(top, top[1:]):
                if xa <= x <= xb and xb > xa:
                    best = max(best, ya + (yb - ya) * (x - xa) / (xb - xa))
        return best

    def roof(self, x0, headroom):
        """A cave roof from x0 to here, headroom over the ground, following its rises and
        falls (over pits it runs straight on)."""
        under = [(x0, self.surface(x0) + headroom)]
        for name, bottom, top in self.terrain:
            if name == "ground" and bottom == 0:
                under += [(x, y + headroom) for x, y in top if x0 < x < self.x]
        under.append((self.x, self.g + headroom))
        self.roofs.append([(self.x, self.height), (x0, self.height)] + under)
        return self

    def slope(self, dh, n, stars=0):
        """A ramp n long up (dh > 0) or down to a ground dh higher."""
        self.profile([(self.x, self.g), (self.x + n, self.g + dh)])
        self.star_row(self.x + 1, self.x + n - 1, stars)
        self.g += dh
        self.x += n
        return self

    def hill(self, h, n, top=0, stars=0):
        """Up a ramp and down again: a hill h high, n long at its foot, with a flat top
        long; the stars on the top, else on the way up."""
        side = (n - top) / 2
        self.slope(h, side, 0 if top else stars)
        if top:
            self.flat(top, stars)
        return self.slope(-h, side)

    def flat(self, n, stars=0):
        self.block(self.x, self.x + n, self.g)
        self.star_row(self.x + 2, self.x + n - 2, stars)
        self.x += n
        return self

    def star_row(self, x0, x1, count):
        for i in range(count):
            self.stars.append(x0 + (x1 - x0) * (i + 0.5) / count)

    def jump(self, x, note=None):
        self.events.append((x, "jump", None))
        if note:
            self.notes.append(note)

    def pit(self, w, danger="spikes", star=True, lead=3.0, floor=1.0):
        """A gap w wide with a floor at floor (1: the deepest): spikes or a monster on it."""
        self.jump(self.x - lead)
        f = floor
        self.block(self.x, self.x + w, f, name="pit-floor")
        mid = self.x + w / 2
        if danger == "spikes":
            self.thing("ObjectFlax", self.x + 0.5, f, w=w - 1, h=0.5, rect=True, cy=True)
        elif danger == "walker":
            self.point("ObjectMonsterMoveFlat", mid, f + 0.4)
        elif danger == "saw":
            route = self.path(f"saw-path-{len(self.paths)}", [(self.x + 1, f + 0.6), (self.x + w - 1, f + 0.6)])
            self.point("ObjectSaw", self.x + 1, f + 0.6, m_path=route, m_moveTime=1.5)
        elif danger == "static":
            self.point("ObjectMonsterStatic", mid, f + 0.7)
        elif danger == "hanger":
            self.point("ObjectMonsterMoveUpDown", mid, self.g - 0.5, m_range=1.5, m_moveTime=1.5)
        elif danger == "bat":
            route = self.path(f"bat-path-{len(self.paths)}", [(self.x + 1.5, f + 1.5), (self.x + w - 1.5, f + 1.5)])
            self.point("ObjectMonsterFly2", self.x + 1.5, f + 1.5, m_path=route, m_moveTime=1.2)
        if star:
            self.stars.append(self.x + w / 2)
        self.x += w
        return self

    def step(self, dh, n, stars=0, lead=7.5):
        """Up (dh > 0, jumped from lead before the face) or down to a stretch n long."""
        if dh > 0:
            self.jump(self.x - lead)
        self.g += dh
        return self.flat(n, stars)

    def leap_down(self, dh=2, n=20):
        """Up a step and off its end in a jump: the ball flies high over what stands below."""
        self.step(dh, n)
        self.jump(self.x - 2)
        self.g -= dh
        return self

    def spikes(self, n, lead=4.0):
        """A spike strip on the ground, jumped."""
        self.jump(self.x - lead)
        self.thing("ObjectFlax", self.x, self.g, w=n, h=0.5, rect=True, cy=True)
        self.block(self.x, self.x + n, self.g)
        self.stars.append(self.x + n / 2)
        self.x += n
        return self

    def pickup(self, cls, x, **props):
        """A pickup on the ball's path at x (coins, keys, hearts, skins)."""
        self.pickups.append((cls, x, props))

    def trapped(self, x):
        """A trapped ball on the path at x, freed by touching it."""
        self.pickups.append(("ObjectBall", x, {}))

    def coins(self, x0, x1, count):
        for i in range(count):
            self.pickup("ObjectCoin", x0 + (x1 - x0) * (i + 0.5) / count)

    def pillar(self, lead=8.0):
        """A spiked pillar 1.6 tall on the ground, jumped."""
        self.jump(self.x - lead)
        self.thing("ObjecPillar", self.x + 0.5, self.g, w=0.8, h=1.6, rect=True)
        self.stars.append(self.x + 1)
        return self.flat(2)

    def falling_spike(self, n=20):
        """A spike over the way that drops as the ball passes under it."""
        self.thing("ObjectFlaxFall", self.x + n / 2, self.g + 6, props={"m_timeDelay": 0.25})
        return self.flat(n)

    def mace(self, n=24):
        self.point("ObjectMace", self.x + n / 2, self.g + 9, m_timeWaitStart=1.0)
        return self.flat(n)

    def shooter(self, n=30, post=0.8, stand=0.8):
        """A shooter on a low post at the far end of a stretch, firing back along it at about
        the height of a rolling ball's top: dips pass under its shots, rises into them. The
        ball jumps the post and the shooter."""
        self.flat(n - 3)
        self.jump(self.x - 8)
        self.block(self.x, self.x + 3, self.g + post, name="post")
        self.point("ObjectMonsterFire", self.x + 1.5, self.g + post + stand, m_timeShoot=1.6)
        self.stars.append(self.x + 1.5)
        self.x += 3
        return self.flat(3)

    def flyer(self, n=30, kind=1):
        """A flyer patrolling high over a stretch."""
        route = self.path(f"fly-path-{len(self.paths)}", [(self.x + 4, self.g + 7), (self.x + n - 4, self.g + 7)])
        self.point(f"ObjectMonsterFly{kind}", self.x + 4, self.g + 7, m_path=route, m_moveTime=3.0)
        return self.flat(n)

    def key_door(self, n=30, key="gold"):
        """A key on the way and, n further, the door it opens."""
        self.point("ObjectKey", self.x + 4, self.g + 0.6, m_key=key)  # in the way: the fit needs it
        self.flat(n)
        self.thing("ObjectDoorKey", self.x - 2, self.g, w=1, h=3.4, rect=True, props={"m_key": key})
        return self.flat(4)

    def teleport(self, tag, wall=8, n=20):
        """A teleport at the foot of a high wall and its partner on the far side."""
        a, b = f"{tag}-in", f"{tag}-out"
        self.point("ObjectTeleport", self.x - 2, self.g + 0.6, m_privateKey=a, m_publicKey=b)
        self.block(self.x, self.x + 2, self.height - 1, name="wall")
        self.x += 2
        self.flat(3)
        self.point("ObjectTeleport", self.x - 2, self.g + 0.6, m_privateKey=b, m_publicKey=a)
        return self.flat(n)

    def spring(self, rise=6, n=20, force=82000.0, lead=0.0):
        """A spring before a wall rise higher: it throws the ball up onto the ledge."""
        self.thing("ObjectSprings", self.x - 6, self.g, w=1.2, h=0.8, rect=True, props={"m_force": force})
        self.g += rise
        return self.flat(n)

    def clouds(self, count=3, spacing=28.5, lead=6.0, width=8):
        """A wide spiked gulf crossed on one-way clouds at the ground's height, one jump apart."""
        x0 = self.x
        self.jump(x0 - lead)
        c = x0 - lead + 24.5  # a jump lands about 27 on
        for i in range(count):
            self.thing("ObjectCloud", c, self.g, w=width, h=0.8, rect=True)
            self.jump(c + 4.5)
            self.stars.append(c + 4.5 - spacing / 2)
            c += spacing
        end = c - spacing + 4.5 + 22
        self.block(x0, end, 1, name="pit-floor")
        self.thing("ObjectFlax", x0 + 0.5, 1, w=end - x0 - 1, h=0.5, rect=True, cy=True)
        self.x = end
        return self

    def lever_gate(self, back=36, ahead=16, key="gate"):
        """A shut gate; the lever that opens it is behind, at the foot of the step just come
        down (the ball flies over it on the way)."""
        lever = self.x + 0.65
        self.point("ObjectSwitch", lever, self.g, m_keys=key)
        self.flat(back)
        self.thing("ObjectDoor", self.x, self.g, w=1, h=4, rect=True, props={"m_key": key, "m_time": 0.5})
        self.events.append((self.x - 2.5, "hold", "left"))
        self.events.append((lever + 0.2, "hold", "right"))
        return self.flat(ahead)

    def laser_gate(self, key="laser", back=24):
        """A lever at the foot of a step turns a mirror into a beam that opens a gate."""
        g = self.g
        self.point("ObjectSwitch", self.x + 0.65, g, m_keys=f"{key}-mirror")
        lever, L = self.x + 0.65, self.x + 0.65 + back
        self.point("ObjectLaserProjecter", L + 10.35, g + 0.4)
        self.point("ObjectMirror", L + 10.35, g + 4.5, m_key=f"{key}-mirror", m_startAngle=0.0,
                   m_maxAngle=45.0, m_rotateSpeed=90.0)
        self.point("ObjectLaserReceiver", L + 25.35, g + 4.55, m_key=f"{key}-gate")
        self.thing("ObjectDoor", L + 31.85, g, w=1, h=4.95, rect=True,
                   props={"m_key": f"{key}-gate", "m_distance": 4.95, "m_time": 0.5})
        self.block(L + 22.35, L + 36, self.height, bottom=g + 4.95, name="roof")
        self.events.append((L + 28, "hold", "left"))
        self.events.append((lever + 0.2, "hold", "right"))
        return self.flat(40 + back)

    def lever_bridge(self, back=26, key="bridge"):
        """A lever opens a gate and raises a bridge of four lifts out of the spiked pit behind."""
        L = self.x + 0.65
        self.point("ObjectSwitch", L, self.g, m_keys=f"{key}-gate, {key}")
        self.flat(back)
        self.thing("ObjectDoor", self.x - 2, self.g, w=1, h=4, rect=True,
                   props={"m_key": f"{key}-gate", "m_time": 0.5})
        self.events.append((self.x - 4.5, "hold", "left"))
        self.events.append((L + 0.2, "hold", "right"))
        self.block(self.x, self.x + 12, 1, name="pit-floor")
        self.thing("ObjectFlax", self.x + 0.5, 1, w=11, h=0.5, rect=True, cy=True)
        for i in range(4):
            self.point("ObjectElevator", self.x + 1.5 + 3 * i, self.g - 3.7, m_key=key,
                       m_height=4.1, m_time=0.8 + 0.2 * i)
        self.x += 12
        return self

    def lifeboat(self, w=16):
        """A wide spiked pit with an island going to and fro low in it: a ride out after a fall."""
        route = self.path(f"island-path-{len(self.paths)}", [(self.x + 1, 2.5), (self.x + w - 5, 2.5)])
        self.thing("ObjectIsland", self.x + 1, 2.5, w=4, h=1, rect=True, cy=True,
                   props={"m_path": route, "m_moveTime": 3.0, "m_timeWait": 1.0, "m_spriteType": 1})
        return self.pit(w, "spikes", lead=3).flat(24)

    def cart_pit(self, w=16):
        """A wide pit with a cart on a track along its floor and a follower down there."""
        self.path(f"cart-{len(self.paths)}", [(self.x + 1.5, 1.3), (self.x + w - 1.5, 1.3)], "ObjectCar")
        self.point("ObjectMonsterFollow", self.x + w - 3, 1.6)
        return self.pit(w, "none", lead=3).flat(24)

    def plate_pit(self, w=16):
        """A wide pit: a box holds a plate down on its floor, and the plate runs a ferry in it."""
        key = f"ferry-{len(self.paths)}"
        self.point("ObjectSwitchPress", self.x + 3, 1, m_key=key)
        self.thing("ObjectBox", self.x + 2.5, 1.6, w=1, h=1, rect=True)
        route = self.path(f"ferry-path-{len(self.paths)}", [(self.x + 6, 2.4), (self.x + w - 1, 2.4)])
        self.thing("ObjectElevatorPath", self.x + 6, 2.4, w=4.5, h=0.5, rect=True, cy=True,
                   props={"m_key": key, "m_moveTime": 3.0, "m_path": route})
        return self.pit(w, "none", lead=3).flat(24)

    # --- objects --------------------------------------------------------------------------
    def thing(self, cls, x, y, w=0.0, h=0.0, rect=False, cy=False, props=None, name=None,
              rotation=0):
        """An object: a point at (x, y), or a rectangle from (x, y) up (cy: centred on y)."""
        o = {"name": name or cls, "type": cls, "x": x, "y": y, "w": w, "h": h,
             "rect": rect, "cy": cy, "props": props or {}, "rotation": rotation}
        self.objects.append(o)
        return o

    def point(self, cls, x, y, **props):
        return self.thing(cls, x, y, props=props)

    def path(self, name, points, cls=""):
        """A polyline: a route other objects name, or an object drawn as one (cls)."""
        self.paths.append((name, points, cls))
        return ("path", name)

    def save(self):
        self.thing("ObjectSavePoint", self.x - 3, self.g, w=1, h=2, rect=True)

    def home(self, n=12):
        """The last stretch, the home against the right border."""
        self.flat(n)
        self.thing("ObjectHome", self.x - 2, self.g, w=2, h=2, rect=True)

    # --- output ---------------------------------------------------------------------------
    def tmj(self):
        W, H = self.x, self.height
        ids = iter(range(1, 100000))

        def px_y(y):
            return round((H - y) * PX, 2)

        def base(name, cls, x, y, w=0, h=0):
            return {"id": next(ids), "name": name, "type": cls, "x": round(x * PX, 2),
                    "y": y, "width": round(w * PX, 2), "height": round(h * PX, 2),
                    "rotation": 0, "visible": True}

        outlines = [("roof", o) for o in self.roofs]
        for name, bottom, top in self.terrain:
            (x0, _), (x1, _) = top[0], top[-1]
            outlines.append((name, [(x0, bottom), (x1, bottom)] + top[::-1]))
        terrain = []
        for name, outline in outlines:
            x0, y0 = outline[0]
            o = base(name, "Terrain", x0, px_y(y0))
            o["polygon"] = [{"x": round((x - x0) * PX, 2), "y": round((y0 - y) * PX, 2)}
                            for x, y in outline]
            terrain.append(o)
        path_ids, paths = {}, []
        for name, points, cls in self.paths:
            (x0, y0) = points[0]
            o = base(name, cls, x0, px_y(y0))
            o["polyline"] = [{"x": round((x - x0) * PX, 2), "y": round((y0 - y) * PX, 2)}
                             for x, y in points]
            path_ids[name] = o["id"]
            paths.append(o)
        objects = [dict(base("map-config", "MapConfig", 1, px_y(1)), point=True),
                   base("ball", "Ball", self.start_x - 0.5, px_y(self.g0 + 1), 1, 1)]
        placed = [dict(name=f"star-{i + 1}", type="ObjectStar", x=x, y=y, props={})
                  for i, (x, y) in enumerate(self.star_points)]
        placed += [dict(name=cls, type=cls, x=x, y=y, props=props)
                   for cls, x, y, props in self.pickup_points]
        for o in self.objects + placed:
            if o["type"] == "ObjectBall":  # a rescue: a 1.6 square centred on the path
                o = dict(o, rect=True, cy=True, w=1.6, h=1.6, x=o["x"] - 0.8)
            if o.get("rect"):
                top = o["y"] + (o["h"] / 2 if o["cy"] else o["h"])
                t = base(o["name"], o["type"], o["x"], px_y(top), o["w"], o["h"])
            else:
                t = dict(base(o["name"], o["type"], o["x"], px_y(o["y"])), point=True)
            if o.get("rotation"):
                t["rotation"] = o["rotation"]
            props = [property_json(k, v, path_ids) for k, v in o["props"].items()]
            if props:
                t["properties"] = props
            objects.append(t)
        borders = [base("left", "Border", -1, -PX, 1, H + 2), base("right", "Border", W, -PX, 1, H + 2),
                   base("bottom", "Border", 0, H * PX, W, 1), base("top", "Border", 0, -PX, W, 1)]
        for b in borders:
            b["x"] = round(b["x"], 2)
        layer = lambda i, n, objs: {"id": i, "name": n, "type": "objectgroup", "objects": objs,
                                    "opacity": 1, "visible": True, "x": 0, "y": 0,
                                    "draworder": "topdown"}
        return {"compressionlevel": -1, "width": int(round(W)), "height": H, "infinite": False,
                "nextlayerid": 5, "nextobjectid": next(ids), "orientation": "orthogonal",
                "renderorder": "right-down", "tiledversion": "1.10.2", "tilewidth": PX,
                "tileheight": PX, "tilesets": [], "type": "map", "version": "1.10",
                "layers": [layer(1, "terrain", terrain), layer(2, "objects", objects),
                           layer(3, "paths", paths), layer(4, "borders", borders)]}

    def write(self):
        (LEVELS / f"{self.name}.tmj").write_text(json.dumps(self.tmj(), indent=1) + "\n")

    def write_script(self):
        text = [f"# {self.name}: {self.about}"] + [f"# {n}" for n in self.notes]
        text += [f"{t:.3f} {a}" for t, a in self.lines]
        (LEVELS / f"{self.name}.script").write_text("\n".join(text) + "\n")


def property_json(name, value, path_ids):
    if isinstance(value, tuple):  # ("path", NAME): the polyline object of that name
        return {"name": name, "type": "object", "value": path_ids[value[1]]}
    kind = {bool: "bool", int: "int", float: "float"}.get(type(value), "string")
    return {"name": name, "type": kind, "value": value}


def begin(level, n=10):
    """The first stretch, with the ball 2.5 from the left."""
    level.start_x, level.g0 = 2.5, level.g
    level.star_points, level.pickup_points = [], []
    level.flat(n)


def play(level, lines, limit, picture=None):
    with tempfile.TemporaryDirectory() as tmp:
        script, trace = pathlib.Path(tmp, "s.script"), pathlib.Path(tmp, "t.trace")
        script.write_text("".join(f"{t:.3f} {a}\n" for t, a in lines) or "0 none\n")
        out = subprocess.run([str(BOPLI), "--overview", picture or str(pathlib.Path(tmp, "o.png")),
                              "--width", "1600" if picture else "64", "--level", level.name, "--script", str(script),
                              "--trace", str(trace), "--seconds", str(limit)],
                             capture_output=True, text=True).stdout
        result = json.loads([l for l in out.splitlines() if l.startswith("{")][-1])
        samples = [tuple(map(float, l.split())) for l in trace.read_text().splitlines()]
        if picture:  # the path beside its picture, to look into
            pathlib.Path(picture).with_suffix(".trace").write_text(trace.read_text())
    return result, samples


def rebuild():
    """Packs the levels into the build's resources, as the build does."""
    env = {k: v for k, v in os.environ.items() if k != "BOPLI_PASS_PHRASE"}
    subprocess.run([str(ROOT / "build" / "bopli-pack"), "levels", str(LEVELS),
                    str(ROOT / "build" / "resources" / "bundles" / "levels")],
                   check=True, capture_output=True, env=env)


def grounded(level, samples, t, frames=4):
    """The first time from t on when the ball has rolled on the ground for a few frames, on
    the level or on a slope (a jump pressed in the air does nothing)."""
    def resting(j):
        _, x, y = samples[j]
        return abs(y - samples[j - 1][2]) < 0.005 or y - level.surface(x) < BALL_ON_SLOPE

    for i, (time, _, _) in enumerate(samples):
        if time >= t and i >= frames and all(resting(j) for j in range(i - frames + 1, i + 1)):
            return time
    return None


def where(level, x):
    before = [kind for sx, kind in level.segments if sx <= x]
    return f" in the segment '{before[-1]}'" if before else ""


def fit(level):
    """Times the events by the traced path, places the stars on it and writes both files."""
    level.write()
    rebuild()
    lines, held, t_last = [(0.0, "right")], "right", 0.0
    for x, action, arg in level.events:
        _, samples = play(level, lines, t_last + SEARCH_SECONDS)
        hit = next((t for t, bx, _ in samples if t > t_last + 0.05 and
                    ((bx >= x) if held != "left" else (bx <= x))), None)
        if hit is None:
            play(level, lines, t_last + SEARCH_SECONDS, f"/tmp/{level.name}-stuck.png")
            raise SystemExit(f"{level.name}: the ball never passes x={x:.1f} ({action})"
                             + where(level, x))
        if action == "jump":
            hit = grounded(level, samples, hit)
            if hit is None:
                play(level, lines, t_last + SEARCH_SECONDS, f"/tmp/{level.name}-stuck.png")
                raise SystemExit(f"{level.name}: the ball does not land before x={x:.1f}"
                                 + where(level, x))
            lines += [(hit, f"{held} jump"), (hit + 0.1, held)]
            t_last = hit + 0.1
        elif action == "wait":  # arg: seconds without input
            lines += [(hit, "none"), (hit + arg, held)]
            t_last = hit + arg
        else:  # "hold": arg is the direction held from here on
            held = arg
            lines.append((hit, held))
            t_last = hit
    result, samples = play(level, lines, 120)
    # Stars on the path: the ball's height where it first passes each star's x.
    def on_path(x):
        return next((by for _, bx, by in samples if bx >= x), None)

    level.star_points = [(x, on_path(x)) for x in level.stars if on_path(x) is not None]
    level.pickup_points = [(cls, x, on_path(x), props) for cls, x, props in level.pickups
                           if on_path(x) is not None]
    level.lines = lines
    level.write()
    rebuild()
    result, _ = play(level, lines, 120)
    level.write_script()
    return result
