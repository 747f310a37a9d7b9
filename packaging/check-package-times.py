#!/usr/bin/env python3
"""Fails unless every time that a package holds is the given one: each member of a Debian
package and of its control and data archives, or each entry of a zip file (which keeps times
to two seconds, in UTC as packaging/make-zip.py writes them).

    packaging/check-package-times.py PACKAGE.deb|PACKAGE.zip SECONDS_SINCE_1970
"""

import io
import sys
import tarfile
import time
import zipfile


def ar_members(data):
    """The members of an ar archive, as (name, time, contents)."""
    if not data.startswith(b"!<arch>\n"):
        raise ValueError("not an ar archive")
    offset = 8
    while offset < len(data):
        header = data[offset:offset + 60]
        name = header[0:16].decode().strip().rstrip("/")
        mtime = int(header[16:28].decode().strip())
        size = int(header[48:58].decode().strip())
        offset += 60
        yield name, mtime, data[offset:offset + size]
        offset += size + size % 2


def deb_times(path):
    with open(path, "rb") as package:
        data = package.read()
    for name, mtime, contents in ar_members(data):
        yield name, mtime
        if name.startswith(("control.tar", "data.tar")):
            with tarfile.open(fileobj=io.BytesIO(contents)) as archive:
                for member in archive:
                    yield f"{name}:{member.name}", member.mtime


def zip_times(path):
    with zipfile.ZipFile(path) as archive:
        for entry in archive.infolist():
            yield entry.filename, entry.date_time


def shown(stamp):
    """A time as seconds since 1970 or as a zip file's fields, in UTC."""
    if isinstance(stamp, int):
        stamp = time.gmtime(stamp)[:6]
    return "%04d-%02d-%02d %02d:%02d:%02d UTC" % stamp


def main(path, epoch):
    if path.endswith(".deb"):
        expected = int(epoch)
        times = deb_times(path)
    else:
        stamp = time.gmtime(int(epoch))[:6]
        expected = stamp[:5] + (stamp[5] - stamp[5] % 2,)
        times = zip_times(path)
    wrong = [(name, found) for name, found in times if found != expected]
    for name, found in wrong:
        print(f"{path}: {name} has the time {shown(found)}, not {shown(expected)}")
    return 1 if wrong else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
