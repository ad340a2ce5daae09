#!/usr/bin/env python3
"""The browser build in headless Chromium, played by touch: tests/web/browser_test.py WEB_DIR [OUT]

Boots a new player's game (straight into the first level), plays that level to its end with
real touch events (one finger holds right, another taps jump), then reloads the page and opens
it in a new tab: the finished level is still saved. Screenshots of both orientations go to OUT
(default: WEB_DIR), where the canvas must fill the window. Prints "N passed, N failed".
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

# The first level's timeline (content/levels/roll-and-jump.script): right all the way, a jump
# at these game seconds of play, each held a tenth of a second. The touches follow the game's
# clock (Module.bopliPlayTime), so the page's frame rate does not shift them.
JUMPS = [1.45, 2.85, 4.0]
JUMP_HOLD = 0.1
LANDSCAPE = (1280, 720)
PORTRAIT = (390, 844)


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


def buttons(width, height):
    """The on-screen controls of the level HUD in a landscape canvas: left, right, jump."""
    scale = height / 720
    return {"right": (274 * scale, height - 106 * scale),
            "jump": (width - 116 * scale, height - 116 * scale)}


def play_first_level(page, checks, out):
    playing = page.wait_for("Module.bopliScene === 'Level' && Module.bopliPlays >= 1", 30)
    if not checks.expect(bool(playing), "a new player starts in the first level"):
        return False
    at = buttons(*LANDSCAPE)
    page.touch("touchStart", {0: at["right"]})
    for jump in JUMPS:
        page.wait_for(f"Module.bopliPlayTime >= {jump - 0.01}", 10, step=0.002)
        page.touch("touchStart", {0: at["right"], 1: at["jump"]})
        page.wait_for(f"Module.bopliPlayTime >= {jump + JUMP_HOLD - 0.01}", 10, step=0.002)
        page.touch("touchEnd", {0: at["right"]})
    finished = page.wait_for("Module.bopliMapLevel >= 1", 15)
    page.touch("touchEnd", {})
    if not checks.expect(bool(finished), "holding right and tapping jump finishes the first level"):
        page.screenshot(os.path.join(out, "web-level-unfinished.png"))
    home = page.wait_for("Module.bopliScene === 'Main'", 15)
    return checks.expect(bool(home), "the home opens after the level")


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


def main():
    web_dir = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else web_dir
    if not cdp.find_chromium():
        print("no chromium (set BOPLI_CHROMIUM): 0 passed, 1 failed")
        return 1
    checks = Checks()
    server = subprocess.Popen(
        [sys.executable, os.path.join(os.path.dirname(__file__), "../../tools/web/serve.py"),
         web_dir, "--port", "0"], stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().split()[1]
        with tempfile.TemporaryDirectory() as profile, cdp.Browser(profile) as browser:
            page = browser.open_page()
            page.set_viewport(*LANDSCAPE)
            page.call("Page.navigate", url=url)
            checks.expect(bool(wait_booted(page)), "the game boots in the page")
            if play_first_level(page, checks, out):
                page.call("Page.reload")
                wait_booted(page)
                checks.expect(page.wait_for("Module.bopliScene === 'Main' && "
                                            "Module.bopliMapLevel === 1", 20) is not None,
                              "after a reload the progress is still there (home, map level 1)")
                check_fills(page, checks, LANDSCAPE, os.path.join(out, "web-landscape.png"))
                check_fills(page, checks, PORTRAIT, os.path.join(out, "web-portrait.png"))
                # A new tab after the old one closed: the progress came from the browser's storage.
                target = page.call("Target.getTargetInfo")["targetInfo"]["targetId"]
                browser.call("Target.createTarget", url="about:blank")
                browser.call("Target.closeTarget", targetId=target)
                page = browser.open_page()
                page.set_viewport(*LANDSCAPE)
                page.call("Page.navigate", url=url)
                wait_booted(page)
                checks.expect(page.wait_for("Module.bopliMapLevel === 1", 20) is not None,
                              "a new tab finds the progress too")
    finally:
        server.terminate()
        server.wait()
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
