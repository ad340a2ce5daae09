"""Headless Chromium driven through its DevTools protocol over a pipe (stdlib only).

    with Browser(user_data_dir) as browser:
        page = browser.open_page()
        page.call("Page.navigate", url=...)
"""
import base64
import json
import os
import shutil
import subprocess
import time

FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]


def find_chromium():
    """BOPLI_CHROMIUM, else chromium (or chromium-browser, google-chrome) on PATH."""
    setting = os.environ.get("BOPLI_CHROMIUM")
    if setting:
        return setting
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    def __init__(self, user_data_dir, width=1280, height=720):
        self.user_data_dir = user_data_dir
        self.size = (width, height)
        self.next_id = 0
        self.events = []
        self.buffer = b""

    def __enter__(self):
        # fds 3 and 4 of the browser: its commands in, its answers out.
        to_browser, self.writer = os.pipe()
        self.reader, from_browser = os.pipe()
        args = [find_chromium(), *FLAGS, f"--user-data-dir={self.user_data_dir}",
                "--remote-debugging-pipe", f"--window-size={self.size[0]},{self.size[1]}",
                "--autoplay-policy=user-gesture-required", "about:blank"]
        # The browser's sandbox refuses to start as root; users are not root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        high_in = os.dup(to_browser) if to_browser >= 3 else to_browser
        high_out = os.dup(from_browser) if from_browser >= 3 else from_browser

        def wire():
            os.dup2(high_in, 3)
            os.dup2(high_out, 4)

        self.process = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=wire,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for fd in {to_browser, from_browser, high_in, high_out}:
            os.close(fd)
        return self

    def __exit__(self, *exc):
        try:
            self.send("Browser.close")
        except OSError:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.writer)
        os.close(self.reader)

    def send(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.writer, json.dumps(message).encode() + b"\0")
        return self.next_id

    def read_message(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.reader, 1 << 16)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk
        raw, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(raw)

    def call(self, method, session=None, **params):
        wanted = self.send(method, session, **params)
        while True:
            message = self.read_message()
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def open_page(self, target_id=None):
        """A session on the page target given, by default the first page."""
        if target_id is None:
            targets = self.call("Target.getTargets")["targetInfos"]
            target_id = next(t["targetId"] for t in targets if t["type"] == "page")
        session = self.call("Target.attachToTarget", targetId=target_id,
                            flatten=True)["sessionId"]
        return Page(self, session)


class Page:
    def __init__(self, browser, session):
        self.browser = browser
        self.session = session

    def call(self, method, **params):
        return self.browser.call(method, self.session, **params)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds, step=0.05):
        """The expression's value once it is truthy; None after the given seconds. Until the
        page has loaded, the expression may throw: that counts as not yet."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None
            if value:
                return value
            time.sleep(step)
        return None

    def take_events(self, prefix):
        """The page's events whose method starts with prefix (a domain turned on, such as
        "Network."), received so far, in order; they are taken from the browser's list."""
        mine = [e for e in self.browser.events
                if e.get("sessionId") == self.session and e.get("method", "").startswith(prefix)]
        self.browser.events = [e for e in self.browser.events if not any(e is m for m in mine)]
        return mine

    def set_viewport(self, width, height, mobile=True):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def touch(self, kind, points):
        """kind: touchStart (puts the new points down; those already down stay), touchMove
        (moves them), touchEnd (lifts the points given, or all of them when none are);
        points: {id: (x, y)}."""
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1}
                               for i, (x, y) in points.items()])

    def tap(self, x, y, hold=0.08):
        self.touch("touchStart", {9: (x, y)})
        time.sleep(hold)
        self.touch("touchEnd", {})

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
