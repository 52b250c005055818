#!/usr/bin/env python3
"""Serves a built page folder over HTTP on a free port and prints its address.

    serve.py FOLDER            on 127.0.0.1 only
    serve.py FOLDER --lan      on every interface, for a phone on the same network
    serve.py FOLDER --port-file FILE   also writes the port to FILE once listening (tests)

A file with a precompressed form beside it (FILE.br, FILE.gz, written by the build) is sent in
that form, with Content-Encoding, to a browser that accepts it: brotli first, then gzip.
"""
import argparse
import functools
import http.server
import os
import socket
import sys


# Content codings, most preferred first, with the suffix of their precompressed files.
PRECOMPRESSED = (("br", ".br"), ("gzip", ".gz"))


def accepted_codings(header):
    """The content codings an Accept-Encoding header accepts (q above 0)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.partition(";")
        name = name.strip().lower()
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            codings.add(name)
    return codings


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".ogg": "audio/ogg",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        # One handler serves every request of a kept-alive connection: nothing carries over.
        self.coding = None
        self.packed_file = None
        self.original_type = None
        path = super().translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isfile(path):
            accepted = accepted_codings(self.headers.get("Accept-Encoding"))
            for coding, suffix in PRECOMPRESSED:
                if coding in accepted and os.path.isfile(path + suffix):
                    self.coding, self.packed_file = coding, path + suffix
                    self.original_type = super().guess_type(path)
                    break
        return super().send_head()

    def translate_path(self, path):
        return self.packed_file or super().translate_path(path)

    def guess_type(self, path):
        return self.original_type or super().guess_type(path)

    def end_headers(self):
        # A rebuilt game must never be mixed with a cached half of the old one.
        self.send_header("Cache-Control", "no-cache")
        # Whether a file comes compressed depends on what the request accepts.
        self.send_header("Vary", "Accept-Encoding")
        if getattr(self, "coding", None):
            self.send_header("Content-Encoding", self.coding)
        super().end_headers()

    def handle(self):
        # A browser that goes away mid-download (a closed tab, a test's closed page) is no error.
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, format, *args):
        if os.environ.get("DAUB_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def lan_addresses():
    """This machine's addresses on the local network (best effort, no traffic sent)."""
    found = set()
    try:
        probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        probe.connect(("192.0.2.1", 9))  # a documentation address: nothing is sent
        found.add(probe.getsockname()[0])
        probe.close()
    except OSError:
        pass
    return sorted(a for a in found if not a.startswith("127."))


def main():
    parser = argparse.ArgumentParser(description="Serve a built Daub page.")
    parser.add_argument("folder")
    parser.add_argument("--lan", action="store_true", help="listen on the local network too")
    parser.add_argument("--port", type=int, default=0, help="port (default: a free one)")
    parser.add_argument("--port-file", help="write the port here once listening")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"serve: no page in '{args.folder}' (run make web first)")

    host = "0.0.0.0" if args.lan else "127.0.0.1"
    handler = functools.partial(Handler, directory=args.folder)
    server = http.server.ThreadingHTTPServer((host, args.port), handler)
    port = server.server_address[1]
    print(f"Daub is served at http://127.0.0.1:{port}/", flush=True)
    if args.lan:
        for address in lan_addresses():
            print(f"On a phone on the same network: http://{address}:{port}/", flush=True)
    if args.port_file:
        with open(args.port_file + ".tmp", "w") as f:
            f.write(str(port))
        os.replace(args.port_file + ".tmp", args.port_file)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
