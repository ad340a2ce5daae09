#!/usr/bin/env python3
"""The browser build in headless Chromium, played by touch:
    tests/web/browser_test.py WEB_DIR NATIVE_DIR [OUT]

Boots a new player's game (straight into the first level) and plays that level to its end with
real touch events (one finger holds right, another taps jump), which leads into the next level;
then reloads the page and opens it in a new tab: the finished level is still saved. Last, the
page talks to NATIVE_DIR's bopli-server, which allows the page's origin. Screenshots of the
levels and of the home in both orientations go to OUT (default: WEB_DIR), where the canvas must
fill the window. The jumps follow the ball as a player's would: NATIVE_DIR's bopli plays the
level's timeline headless once, and each jump of the timeline is made where the ball was then,
a little ahead for the time the page's touches take to reach the game (measured at the first
touch). Prints "N passed, N failed".
"""
import os
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../..")
FIRST_LEVEL = "roll-and-jump"
LANDSCAPE = (1280, 720)
PORTRAIT = (390, 844)
# Game seconds before the timeline's jump at which the jump finger should reach the game, well
# inside what the level allows either way.
MARGIN = 5 / 60
# The ball starts rolling when it moves this far.
ROLLING = 0.001


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def expect(self, ok, what):
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


def timeline_jumps(script, samples):
    """A timeline that holds right throughout, played as in `samples` (the trace of its play,
    (seconds, x)): when it first holds right and [(press, lift)] of each jump, in seconds of
    play. Its lines are "SECONDS CONTROLS..." and "when x >= X", which waits for the ball
    there; the times after a wait count from the frame the ball got there."""
    right, jumps, pressed, start = None, [], None, 0.0
    with open(script) as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[:3] == ["when", "x", ">="] and len(words) == 4:
                reach = float(words[3])
                start = next((t for t, x in samples if x >= reach), samples[-1][0])
                continue
            held = set(words[1:])
            if not held <= {"right", "jump"} or "right" not in held:
                raise ValueError(f"{script}: not a right-and-jump timeline: {line.strip()}")
            at = start + float(words[0])
            right = at if right is None else right
            if "jump" in held and pressed is None:
                pressed = at
            elif "jump" not in held and pressed is not None:
                jumps.append((pressed, at))
                pressed = None
    return right, jumps


class Proof:
    """The level's timeline played headless by NATIVE_DIR's bopli (--overview --trace): the
    ball's x at every frame, and when the timeline presses and lifts jump."""

    def __init__(self, native_dir, level, out):
        script = os.path.join(ROOT, "content/levels", level + ".script")
        trace = os.path.join(out, f"web-{level}.trace")
        subprocess.run([os.path.join(native_dir, "bopli"), "--overview",
                        os.path.join(out, f"web-{level}-overview.png"), "--width", "400",
                        "--level", level, "--script", script, "--trace", trace],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(trace) as f:
            self.samples = [tuple(map(float, line.split()[:2])) for line in f if line.strip()]
        right, self.jumps = timeline_jumps(script, self.samples)
        # From the timeline's first right to the first frame the ball is seen moving.
        start = self.samples[0][1]
        self.rolling_after = next(t for t, x in self.samples if x > start + ROLLING) - right

    def x_at(self, seconds):
        return next((x for t, x in self.samples if t >= seconds - 1e-4), self.samples[-1][1])

    def jump_positions(self, latency):
        """Where the ball is when each jump's touches must be sent, for a page whose touches
        reach the game `latency` game seconds later: [(press_x, lift_x)]."""
        lead = latency + MARGIN
        return [(self.x_at(press - lead), self.x_at(lift - lead)) for press, lift in self.jumps]


def buttons(width, height):
    """The on-screen controls of the level HUD in a landscape canvas: right, jump."""
    scale = height / 720
    return {"right": (274 * scale, height - 106 * scale),
            "jump": (width - 116 * scale, height - 116 * scale)}


def play_first_level(page, checks, proof, out):
    playing = page.wait_for("Module.bopliScene === 'Level' && Module.bopliPlays >= 1", 30)
    if not checks.expect(bool(playing), "a new player starts in the first level"):
        return False
    at = buttons(*LANDSCAPE)
    stars = page.evaluate("Module.bopliStarsLeft")
    # How long a touch takes to reach the game here: from the finger on right to the ball
    # rolling, less what that takes in the timeline's play.
    sent, start = page.evaluate("[Module.bopliPlayTime, Module.bopliBall.x]")
    page.touch("touchStart", {0: at["right"]})
    rolling = page.wait_for(f"Module.bopliBall.x > {start + ROLLING} && Module.bopliPlayTime", 10,
                            step=0.001)
    latency = max(0.0, (rolling or sent) - sent - proof.rolling_after)
    jumps = proof.jump_positions(latency)
    print(f"touches reach the game {latency * 60:.1f} frames late; jumps at x "
          + ", ".join(f"{press:.2f} to {lift:.2f}" for press, lift in jumps), flush=True)
    for number, (press_x, lift_x) in enumerate(jumps):
        page.wait_for(f"Module.bopliBall && Module.bopliBall.x >= {press_x}", 20, step=0.001)
        page.touch("touchStart", {0: at["right"], 1: at["jump"]})
        page.wait_for(f"Module.bopliBall && Module.bopliBall.x >= {lift_x}", 5, step=0.001)
        page.touch("touchEnd", {1: at["jump"]})
        if number == 0:
            page.screenshot(os.path.join(out, "web-level.png"))
    finished = page.wait_for("Module.bopliMapLevel >= 1", 15)
    left = page.evaluate("Module.bopliStarsLeft")
    page.touch("touchEnd", {})
    if not checks.expect(bool(finished), f"holding right and tapping jump at the timeline's "
                         f"places finishes the first level ({stars - left} of {stars} stars)"):
        page.screenshot(os.path.join(out, "web-level-unfinished.png"))
        return False
    # The first level of a new game leads straight into the next.
    following = page.wait_for("Module.bopliScene === 'Level' && Module.bopliPlays >= 2", 20)
    return checks.expect(bool(following), "the next level opens after it")


def wait_booted(page):
    return page.wait_for("Module.bopliFrames > 30 && Module.bopliScene", 30)


def check_fills(page, checks, size, shot):
    page.set_viewport(*size)
    time.sleep(0.5)
    canvas = page.evaluate(
        "[document.getElementById('canvas').width, document.getElementById('canvas').height,"
        " innerWidth, innerHeight]")
    checks.expect(canvas[:2] == canvas[2:] == list(size),
                  f"the canvas fills a {size[0]}x{size[1]} window: {canvas}")
    page.screenshot(shot)


# What the game asks a server for once it has booted with one.
ONLINE_PATHS = ("/user/login", "/config", "/events")


def start_server(native_dir, data_dir, origin):
    """NATIVE_DIR's bopli-server on a free loopback port over plain HTTP, allowing the page's
    origin; (process, address)."""
    server = subprocess.Popen(
        [os.path.join(native_dir, "bopli-server"), "--data-dir", data_dir, "--port", "0",
         "--plain-http", "--cors-origin", origin],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    for line in server.stdout:
        if "listening on " in line:
            address = line.split("listening on ", 1)[1].split()[0]
            # Its access log goes on; it must not fill the pipe.
            threading.Thread(target=server.stdout.read, daemon=True).start()
            return server, address
    raise RuntimeError("bopli-server did not start")


def check_online(page, checks, url, native_dir):
    """The page on a server that names its origin: the browser lets the game's requests and
    their answers through (login, remote configuration, analytics)."""
    origin = url.split("/index.html", 1)[0]
    with tempfile.TemporaryDirectory() as data:
        server, address = start_server(native_dir, data, origin)
        try:
            page.call("Network.enable")
            page.call("Page.navigate", url=f"{url}?server={address}")
            answered, refused = {}, set()
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and len(answered) < len(ONLINE_PATHS):
                page.evaluate("0")  # the browser's events arrive with the answers
                for event in page.take_events("Network."):
                    params = event["params"]
                    if event["method"] == "Network.loadingFailed":
                        cors = params.get("corsErrorStatus") or {}
                        refused.add(cors.get("corsError") or params.get("errorText"))
                    elif event["method"] == "Network.responseReceived":
                        response = params["response"]
                        path = response["url"][len(address):].split("?", 1)[0]
                        if response["url"].startswith(address) and path in ONLINE_PATHS and \
                                response["status"] == 200:
                            answered[path] = True
                time.sleep(0.1)
            page.call("Network.disable")
        finally:
            server.terminate()
            server.wait()
    checks.expect(len(answered) == len(ONLINE_PATHS) and not refused,
                  f"a server that allows the page's origin answers it: {sorted(answered)} of "
                  f"{list(ONLINE_PATHS)}, refused: {sorted(refused)}")


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    web_dir, native_dir = sys.argv[1], sys.argv[2]
    out = sys.argv[3] if len(sys.argv) > 3 else web_dir
    if not cdp.find_chromium():
        print("no chromium (set BOPLI_CHROMIUM): 0 passed, 1 failed")
        return 1
    checks = Checks()
    proof = Proof(native_dir, FIRST_LEVEL, out)
    server = subprocess.Popen(
        [sys.executable, os.path.join(ROOT, "tools/web/serve.py"), web_dir, "--port", "0"],
        stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().split()[1]
        with tempfile.TemporaryDirectory() as profile, cdp.Browser(profile) as browser:
            page = browser.open_page()
            page.set_viewport(*LANDSCAPE)
            page.call("Page.navigate", url=url)
            checks.expect(bool(wait_booted(page)), "the game boots in the page")
            checks.expect(bool(page.wait_for("Module.bopliClips > 0", 10)),
                          "its sound clips load (after the first frame)")
            if play_first_level(page, checks, proof, out):
                # The phone turned during the next level.
                check_fills(page, checks, PORTRAIT, os.path.join(out, "web-level-portrait.png"))
                page.call("Page.reload")
                wait_booted(page)
                checks.expect(page.wait_for("Module.bopliScene === 'Main' && "
                                            "Module.bopliMapLevel === 1", 20) is not None,
                              "after a reload the progress is still there (home, map level 1)")
                check_fills(page, checks, LANDSCAPE, os.path.join(out, "web-landscape.png"))
                check_fills(page, checks, PORTRAIT, os.path.join(out, "web-portrait.png"))
                # A new tab after the old one closed: the progress came from the browser's storage.
                target = page.call("Target.getTargetInfo")["targetInfo"]["targetId"]
                tab = browser.call("Target.createTarget", url="about:blank")["targetId"]
                browser.call("Target.closeTarget", targetId=target)
                page = browser.open_page(tab)
                page.set_viewport(*LANDSCAPE)
                page.call("Page.navigate", url=url)
                wait_booted(page)
                checks.expect(page.wait_for("Module.bopliMapLevel === 1", 20) is not None,
                              "a new tab finds the progress too")
                check_online(page, checks, url, native_dir)
    finally:
        server.terminate()
        server.wait()
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
