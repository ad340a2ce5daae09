#!/usr/bin/env python3
"""Serves the browser build on loopback: tools/web/serve.py DIR [--port P] [--query Q].

Prints the page's address on one line ("serving http://127.0.0.1:P/index.html?Q") and serves
until stopped. Files go out gzip-compressed to a browser that accepts it (the WebAssembly and
the data compress well), with the MIME type WebAssembly streaming needs, and never cached, so
a rebuilt page is what the next reload shows.
"""
import argparse
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
}


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    compressed = {}  # (path, mtime) -> gzip bytes
    lock = threading.Lock()

    def log_message(self, *args):
        pass

    def do_GET(self):
        name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
        path = os.path.realpath(os.path.join(self.root, name))
        if not path.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        gzipped = "gzip" in self.headers.get("Accept-Encoding", "")
        if gzipped:
            key = (path, os.path.getmtime(path))
            with self.lock:
                if key not in self.compressed:
                    self.compressed[key] = gzip.compress(body, 6)
                body = self.compressed[key]
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=8080, help="0: a free port")
    parser.add_argument("--query", default="", help="page parameters for the printed address")
    args = parser.parse_args()
    Handler.root = args.dir
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    query = "?" + args.query if args.query else ""
    print(f"serving http://127.0.0.1:{server.server_address[1]}/index.html{query}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
