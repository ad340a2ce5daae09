"""Plays levels of the kit with the game and proves them: puts the stars and pickups on the
traced way, keeps them out from under the HUD, times the cycling objects to the ball, and
checks that the timeline completes the level with its times moved by a frame or two."""
import json
import math
import os
import pathlib
import shutil
import subprocess
import tempfile

import kit

COLLECT = 0.95      # a star is collected once the ball's centre is this close
PICKUPS = {"ObjectStar", "ObjectCoin", "ObjectKey", "ObjectKeySpecial", "ObjectBall",
           "ObjectAds", "ObjectAdsFree", "ObjectAdsSkin"}
REACH = 6.0         # a star is checked against the HUD from when the ball is this near


class Stage:
    """A resources folder of its own for plays of levels in the making: the build's resources
    with a level bundle of just these levels, so that several can be made at once."""

    def __init__(self):
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="bopli-kit-"))
        resources = kit.BUILD / "resources"
        (self.dir / "res" / "bundles").mkdir(parents=True)
        for entry in resources.iterdir():
            if entry.name != "bundles":
                (self.dir / "res" / entry.name).symlink_to(entry)
        for entry in (resources / "bundles").iterdir():
            if entry.name != "levels":
                (self.dir / "res" / "bundles" / entry.name).symlink_to(entry)
        (self.dir / "levels").mkdir()
        self.settings = self.dir / "settings.json"
        self.settings.write_text(json.dumps({"resourceDirectory": str(self.dir / "res")}))

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def pack(self, maps):
        """maps: {name: tmj}; the bundle holds exactly these."""
        for old in (self.dir / "levels").iterdir():
            old.unlink()
        for name, tmj in maps.items():
            (self.dir / "levels" / f"{name}.tmj").write_text(json.dumps(tmj))
        env = {k: v for k, v in os.environ.items() if k != "BOPLI_PASS_PHRASE"}
        subprocess.run([str(kit.BUILD / "bopli-pack"), "levels", str(self.dir / "levels"),
                        str(self.dir / "res" / "bundles" / "levels")],
                       check=True, capture_output=True, env=env)

    def check(self, name):
        """The game's check of a packed level (bopli --check-level): its problems, or ''."""
        run = subprocess.run([str(kit.BUILD / "bopli"), "--check-level",
                              str(self.dir / "levels" / f"{name}.tmj")],
                             capture_output=True, text=True)
        return "" if run.returncode == 0 else (run.stdout + run.stderr).strip()

    def play(self, name, script, limit=150, coins=0, trace=False, move=(), picture=None):
        """Plays a level with a timeline's text: the result line and, with trace, the ball's
        (seconds, x, y) at every frame. move: --shift-frames N or --jitter-frames N ..."""
        script_file = self.dir / f"{name}.script"
        script_file.write_text(script)
        common = ["--settings", str(self.settings), "--level", name, "--script",
                  str(script_file), "--seconds", str(limit), "--coins", str(coins)] + list(move)
        trace_file = self.dir / f"{name}.trace"
        if trace or picture:
            command = [str(kit.BUILD / "bopli"), "--overview",
                       str(picture or self.dir / f"{name}.png"), "--width",
                       "1600" if picture else "64", "--trace", str(trace_file)] + common
        else:
            command = [str(kit.BUILD / "bopli"), "--headless"] + common
        out = subprocess.run(command, capture_output=True, text=True).stdout
        lines = [line for line in out.splitlines() if line.startswith("{")]
        result = json.loads(lines[-1]) if lines else {"outcome": "error", "output": out}
        samples = []
        if trace or picture:
            samples = [tuple(map(float, line.split()))
                       for line in trace_file.read_text().splitlines()]
            if picture:
                shutil.copy(trace_file, pathlib.Path(picture).with_suffix(".trace"))
        return result, samples


def variants():
    """The moves of the timeline that every proof must survive, by name."""
    moves = {"as written": ()}
    for frames in kit.SHIFTS:
        moves[f"{frames:+d} frames"] = (f"--shift-frames={frames}",)
    moves[f"jitter {kit.JITTER_FRAMES}"] = ("--jitter-frames", str(kit.JITTER_FRAMES),
                                            "--jitter-seed", str(kit.JITTER_SEED))
    return moves


# --- the camera, after game/gameplay/CameraMovement ---------------------------------------
def smooth(current, target, velocity, dt=kit.FRAME):
    """One step of the camera's critically damped smoothing (engine/core/SmoothDamp.h)."""
    omega = 2.0 / kit.SMOOTH_TIME
    x = omega * dt
    e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x)
    change = current - target
    tmp = (velocity + change * omega) * dt
    velocity = (velocity - tmp * omega) * e
    result = target + (change + tmp) * e
    if (target - current) * (result - target) > 0:
        return target, 0.0
    return result, velocity


def standing(level, x, y):
    """Whether the ball at (x, y) rests on the ground or a ledge (on a slope its centre sits
    higher). Carriers and clouds are not counted: the camera then stays lower, which only
    makes the check stricter."""
    s0, s1 = level.surface_at(x - 0.3), level.surface_at(x + 0.3)
    slope = (s1 - s0) / 0.6
    return y - level.surface_at(x) < kit.BALL * math.sqrt(1 + slope * slope) + 0.1


def camera(level, samples, aspect):
    """The view's centre at every frame of a traced play and its half height and width, for
    a screen of that width over height."""
    half = max(kit.DESIGN_HALF, kit.MIN_HALF_WIDTH / aspect)
    half_w = half * aspect
    W, H = level.width(), level.height()
    _, x, y = samples[0]
    target_y, cx, cy, vx, vy = y, x, y + kit.LOOK_ABOVE, 0.0, 0.0
    views, last_x = [], x
    for _, x, y in samples:
        speed = (x - last_x) / kit.FRAME
        last_x = x
        if standing(level, x, y):
            target_y = y
        if y < target_y or y >= target_y + kit.RISE_TO_FOLLOW:
            target_y = y
        lead = min(max(speed * kit.LEAD_SECONDS, -kit.MAX_LEAD_SHARE * half_w),
                   kit.MAX_LEAD_SHARE * half_w)
        aim_x = min(max(x + speed * kit.SMOOTH_TIME + lead, half_w), W - half_w)
        aim_y = min(max(target_y + kit.LOOK_ABOVE, half), H - half)
        cx, vx = smooth(cx, aim_x, vx)
        cy, vy = smooth(cy, aim_y, vy)
        views.append((cx, cy))
    return views, half, half_w


def covered(sx, sy, view, half, half_w, width, height):
    """Whether a HUD box covers any of the star or pickup at (sx, sy)."""
    cx, cy = view
    scale = height / (2 * half)  # pixels a unit
    px, py = width / 2 + (sx - cx) * scale, height / 2 - (sy - cy) * scale
    r = kit.PICKUP_HALF * scale
    for anchor, left, top, right, bottom in kit.HUD_BOXES:
        x0, x1 = anchor * width + left, anchor * width + right
        if x0 - r < px < x1 + r and top - r < py < bottom + r:
            return True
    return False


def under_hud(level, samples, placed):
    """The stars and pickups that a box of the HUD covers, at 16:9 or in portrait, while the
    ball comes for them: (name, view, seconds)."""
    problems = []
    for view, (width, height) in kit.VIEWS.items():
        views, half, half_w = camera(level, samples, width / height)
        for _, name, sx, sy, _ in placed:
            hit = next((i for i, (_, x, y) in enumerate(samples)
                        if math.hypot(x - sx, y - sy) <= COLLECT), len(samples) - 1)
            for i in range(hit + 1):
                near = abs(samples[i][1] - sx) <= REACH
                if near and covered(sx, sy, views[i], half, half_w, width, height):
                    problems.append((name, view, samples[i][0]))
                    break
    return problems


def on_way(level, samples, x, air=False):
    """The ball's centre where it first rolls on the ground at or after x, going right (air:
    where it first passes x)."""
    return next(((bx, by) for _, bx, by in samples
                 if bx >= x and (air or standing(level, bx, by))), None)


def place(level, samples):
    """The stars and pickups on the traced way: (class, name, x, y, props)."""
    placed, missing = [], []
    for i, (x, air) in enumerate(sorted(level.star_xs)):
        at = on_way(level, samples, x, air)
        if at:
            placed.append(("ObjectStar", f"star-{i + 1}", round(at[0], 2), round(at[1], 2), {}))
        else:
            missing.append(f"star at x={x:.1f}")
    for cls, x, props in level.pickup_xs:
        at = on_way(level, samples, x)
        if at:
            placed.append((cls, level.label(kit.stem(cls)), round(at[0], 2), round(at[1], 2),
                           props))
        else:
            missing.append(f"{cls} at x={x:.1f}")
    return placed, missing


def tune(level, samples):
    """Times the cycling objects to the traced play (see Level.tune)."""
    for o, kind, x in level.tuned:
        passing = next((t for t, bx, _ in samples if bx >= x - 1.5), None)
        if passing is None:
            raise ProofError(f"{level.name}: the ball never passes the {kind} at x={x:.1f}")
        if kind == "mace":
            o["props"]["m_timeWaitStart"] = mace_wait(o["props"], passing + kit.BUILD_LEAD)


def mace_wait(props, passing):
    """A wait on top for a mace that is up from 0.4 s before the ball passes under it until
    0.6 s after, and drops soon after that. A mace waits on top, drops, waits below, rises
    and waits on top again: it is up over [k P, k P + wait) of its clock, where each round
    comes out two frames short of the sum of its times (measured). The longest wait that
    fits: the fewer rounds, the less their error adds up."""
    move, below = props["m_timeMove"], props["m_timeWaitEnd"]
    for hundredths in range(450, 149, -1):
        wait = hundredths / 100
        period = wait + 2 * move + below - 2 * kit.FRAME
        k = max(0, math.floor((passing - 0.4) / period))
        start, end = k * period, k * period + wait
        if start <= passing - 0.4 and passing + 0.6 <= end <= passing + 1.2:
            return wait
    return round(passing + 0.8, 2)  # one long first wait


class ProofError(Exception):
    pass


def prove(level, stage, write=True, picture=None):
    """Makes the level's files: traces it, places and checks its stars and pickups, times its
    maces, and plays every timeline with its times moved. Returns the proof's figures."""
    coins = level.coins_owned
    stage.pack({level.name: level.tmj()})
    _, samples = stage.play(level.name, level.script(), level.limit, coins, trace=True)
    if not samples:
        raise ProofError(f"{level.name}: no play")
    end = samples[-1][1]
    if not getattr(level, "kind", None) and end < level.width() - 6:
        shot = pathlib.Path(tempfile.gettempdir()) / f"{level.name}-stuck.png"
        stage.play(level.name, level.script(), level.limit, coins, picture=shot)
        raise ProofError(f"{level.name}: the ball stops at x={end:.1f} of {level.width()}; "
                         f"see {shot} and its .trace")
    tune(level, samples)
    placed, missing = place(level, samples)
    if missing:
        raise ProofError(f"{level.name}: not on the way: {', '.join(missing)}")
    # The pickups may nudge the ball (a trapped ball's cage): time the maces again to the
    # play with them, until the timing holds.
    for _ in range(3):
        before = [dict(o["props"]) for o, _, _ in level.tuned]
        tmj = level.tmj(placed)
        stage.pack({level.name: tmj})
        _, samples = stage.play(level.name, level.script(), level.limit, coins, trace=True)
        tune(level, samples)
        if before == [o["props"] for o, _, _ in level.tuned]:
            break
    fixed = [(o["class"], o["name"], o["x"], o["y"], o["props"]) for o in level.objects
             if o["class"] in PICKUPS]
    hidden = under_hud(level, samples, placed + fixed)
    if hidden:
        raise ProofError(f"{level.name}: under the HUD: " + ", ".join(
            f"{n} ({v}, {t:.1f} s)" for n, v, t in hidden[:6]))
    tmj = level.tmj(placed)
    stage.pack({level.name: tmj})
    problems = stage.check(level.name)
    if problems:
        raise ProofError(f"{level.name}: the game's check fails:\n{problems}")
    proofs = {"": (level.plan, coins)}
    proofs.update(level.extra_proofs)
    figures = {}
    for suffix, (plan, owned) in proofs.items():
        text = level.script(plan)
        for move_name, move in variants().items():
            result, trace = stage.play(level.name, text, level.limit, owned,
                                       picture=picture if not move else None, move=move)
            if result.get("outcome") != "completed":
                shot = pathlib.Path(tempfile.gettempdir()) / f"{level.name}{suffix}-failed.png"
                _, trace = stage.play(level.name, text, level.limit, owned, picture=shot,
                                      move=move)
                where = f" at x={trace[-1][1]:.1f}, y={trace[-1][2]:.1f}" if trace else ""
                raise ProofError(f"{level.name}{suffix}: {move_name}: {result.get('outcome')} "
                                 f"with {result.get('stars')} stars, health "
                                 f"{result.get('health')}{where}; see {shot}")
            if not move:
                if result.get("health") != 100:
                    raise ProofError(f"{level.name}{suffix}: the ball is hurt on the way "
                                     f"(health {result.get('health')})")
                figures[suffix or "proof"] = result
    if write:
        (kit.LEVELS / f"{level.name}.tmj").write_text(json.dumps(tmj, indent=1) + "\n")
        for suffix, (plan, _) in proofs.items():
            seconds = figures[suffix or "proof"]["time"]
            (kit.LEVELS / f"{level.name}{suffix}.script").write_text(level.script(plan, seconds))
    return figures
