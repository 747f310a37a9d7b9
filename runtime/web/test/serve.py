#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 as a school's static web server would: its scripts as
JavaScript and its manifest as a web app manifest, whatever this system's own types are.
Prints the port it listens on, then each request, one a line: its path and its Cache-Control
header ("-" where it has none).

    serve.py FOLDER [PORT]
"""

import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def log_message(self, format, *args):
        # One write a line: the server answers each request on a thread of its own.
        sys.stdout.write(f"{self.path} {self.headers.get('Cache-Control', '-')}\n")
        sys.stdout.flush()


def main(folder, port="0"):
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler) as server:
        print(server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
