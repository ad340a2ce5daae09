#!/usr/bin/env python3
"""The browser build's figures in headless Chromium: bench/web_page.py WEB_DIR [--seconds S]

  web_download_mb     what the page downloads (gzip as served), and web_download_raw_mb
  web_first_frame_ms  from the navigation to the first frame drawn, on loopback
  web_fps_<level>     frames per second of play at 1280x720 on the busiest level (the most
                      objects; its own timeline plays it, the progress in memory); the browser's
                      frame rate
                      caps it
  web_frame_ms_<level> the page's own time per frame there (running and drawing it), which
                      tells how far under the cap it stays
"""
import argparse
import glob
import gzip
import json
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(ROOT, "tests/web"))
import cdp  # noqa: E402

FILES = ["index.html", "bopli.data.js", "bopli.js", "bopli.wasm", "bopli.data"]


def busiest_level():
    """The level of content/levels with the most objects in its map."""
    def objects(path):
        with open(path) as f:
            return sum(len(layer.get("objects", [])) for layer in json.load(f).get("layers", []))
    maps = glob.glob(os.path.join(ROOT, "content/levels/*.tmj"))
    return os.path.basename(max(maps, key=objects))[:-len(".tmj")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--level", help="by default the level with the most objects")
    args = parser.parse_args()
    args.level = args.level or busiest_level()
    raw = served = 0
    for name in FILES:
        with open(os.path.join(args.web_dir, name), "rb") as f:
            data = f.read()
        raw += len(data)
        served += len(gzip.compress(data, 6))
    print(f"FIGURE web_download_raw_mb {raw / 1e6:.2f} MB")
    print(f"FIGURE web_download_mb {served / 1e6:.2f} MB")

    server = subprocess.Popen(
        [sys.executable, os.path.join(os.path.dirname(__file__), "../tools/web/serve.py"),
         args.web_dir, "--port", "0"], stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().split()[1]
        with tempfile.TemporaryDirectory() as profile, cdp.Browser(profile) as browser:
            page = browser.open_page()
            page.set_viewport(1280, 720, mobile=False)
            page.call("Page.navigate", url=url)
            # Served from the server's compressed cache on this second load.
            page.wait_for("Module.bopliFirstFrame", 30)
            page.call("Page.navigate", url=url)
            time.sleep(0.2)
            first = page.wait_for("Module.bopliFirstFrame", 30)
            print(f"FIGURE web_first_frame_ms {first:.0f} ms")

            page.call("Page.navigate", url=f"{url}?level={args.level}&script=1")
            if not page.wait_for("Module.bopliScene === 'Level' && Module.bopliPlays >= 1", 60):
                print(f"level {args.level} did not open in the page", file=sys.stderr)
                return 1
            time.sleep(1)
            frames0, busy0 = page.evaluate("[Module.bopliFrames, Module.bopliFrameMs]")
            start = time.monotonic()
            time.sleep(args.seconds)
            frames, busy = page.evaluate("[Module.bopliFrames, Module.bopliFrameMs]")
            frames -= frames0
            busy -= busy0
            elapsed = time.monotonic() - start
            size = page.evaluate("[document.getElementById('canvas').width,"
                                 " document.getElementById('canvas').height]")
            print(f"level {args.level}: {frames} frames in {elapsed:.2f} s at {size[0]}x{size[1]}")
            name = args.level.replace('-', '_')
            print(f"FIGURE web_fps_{name} {frames / elapsed:.1f} fps")
            print(f"FIGURE web_frame_ms_{name} {busy / max(frames, 1):.2f} ms")
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
