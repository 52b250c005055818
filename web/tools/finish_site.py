#!/usr/bin/env python3
"""Finishes a built page folder: fills in the page and its service worker, and compresses.

    finish_site.py SITE --index TEMPLATE --service-worker TEMPLATE

- index.html from its template, with the sizes of what the first frame needs (the loading
  screen's progress) and the build's name;
- sw.js from its template, with the build's name (a digest of every file it serves) and the
  list of those files, so that a new build is a new service worker with a cache of its own;
- beside each file that compresses, FILE.gz (gzip -9) and, when Debian's brotli is installed,
  FILE.br, for servers that send a file's precompressed form (web/tools/serve.py does).
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

FIRST_FRAME = ["daub.wasm", "daub.data"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".json", ".webmanifest", ".css", ".svg")
MADE_HERE = ("index.html", "sw.js")


def site_files(site):
    """Every file the page serves, as paths relative to SITE, sorted."""
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            if name.endswith((".gz", ".br", ".tmp")):
                continue
            found.append(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/"))
    return sorted(found)


def write(path, data):
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def compress(path, brotli):
    data = open(path, "rb").read()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    for stale in (path + ".gz", path + ".br"):
        if os.path.exists(stale):
            os.remove(stale)
    if len(packed) >= len(data):
        return
    write(path + ".gz", packed)
    if brotli:
        subprocess.run([brotli, "-q", "11", "-f", "-o", path + ".br", path], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--index", required=True, help="index.html with its %%DAUB_...%% fields")
    parser.add_argument("--service-worker", required=True, help="sw.js with its %%DAUB_...%% fields")
    args = parser.parse_args()
    site = args.site

    first_frame = {name: os.path.getsize(os.path.join(site, name)) for name in FIRST_FRAME}
    index = open(args.index, encoding="utf-8").read()
    index = index.replace("%DAUB_FIRST_FRAME_FILES%", json.dumps(first_frame))

    # The build is named by everything it serves but the two files that carry its name.
    digest = hashlib.sha256()
    served = [f for f in site_files(site) if f not in MADE_HERE]
    for name in served:
        digest.update(name.encode() + b"\0")
        digest.update(open(os.path.join(site, name), "rb").read())
    digest.update(index.encode())
    build = digest.hexdigest()[:16]
    write(os.path.join(site, "index.html"), index.replace("%DAUB_BUILD%", build).encode())

    worker = open(args.service_worker, encoding="utf-8").read()
    files = ["./", "index.html"] + served
    worker = worker.replace("%DAUB_BUILD%", build).replace("%DAUB_SITE_FILES%", json.dumps(files, indent=2))
    write(os.path.join(site, "sw.js"), worker.encode())

    brotli = shutil.which("brotli")
    if not brotli:
        print("finish_site: no brotli (apt-get install brotli): only .gz files are written", file=sys.stderr)
    for name in site_files(site):
        if name.endswith(COMPRESSED):
            compress(os.path.join(site, name), brotli)
    print(f"finish_site: build {build}, {len(files)} files kept for offline")


if __name__ == "__main__":
    main()
