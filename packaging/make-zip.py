#!/usr/bin/env python3
"""Writes a zip file of a folder that depends on nothing but the files' contents: the entries in
a fixed order, each at one given time, with fixed permissions and no owner.

    packaging/make-zip.py FOLDER OUTPUT.zip SECONDS_SINCE_1970

The folder goes into the zip file under its own name, as a zip file meant to be unpacked
anywhere holds it.
"""

import os
import sys
import time
import zipfile


def main(folder, output, epoch):
    # A zip file keeps local times to two seconds, from 1980 on.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]
    stamp = stamp[:5] + (stamp[5] - stamp[5] % 2,)
    base = os.path.dirname(os.path.abspath(folder))
    paths = []
    for directory, subfolders, files in os.walk(folder):
        subfolders.sort()
        paths.extend(os.path.join(directory, name) for name in sorted(files))
    with zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED) as archive:
        for path in paths:
            name = os.path.relpath(os.path.abspath(path), base).replace(os.sep, "/")
            entry = zipfile.ZipInfo(name, stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3  # Unix, so that the permissions below are read
            mode = 0o755 if os.access(path, os.X_OK) else 0o644
            entry.external_attr = (0o100000 | mode) << 16
            with open(path, "rb") as data:
                archive.writestr(entry, data.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
