#!/usr/bin/env bash
# The packages' time check on packages of its own: a Debian package and a zip file whose every
# time is one, which it passes, and each with one member at another time, which it fails,
# naming that member; at an even time and at an odd one, which a zip file keeps as the second
# before.
#   packaging/check-package-times-test.sh packaging/check-package-times.py packaging/make-zip.py
set -euo pipefail
check=$1 make_zip=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A package of one file, at WHEN_OF_FILE; dpkg-deb takes every later time back to $when.
debian_package() { # NAME WHEN_OF_FILE
    local root="$work/deb-$1-$when"
    mkdir -p "$root/DEBIAN" "$root/usr/share/doc/example"
    printf 'Package: example\nVersion: 1\nArchitecture: all\nMaintainer: A <a@example.com>\nDescription: example\n' \
        >"$root/DEBIAN/control"
    echo text >"$root/usr/share/doc/example/README"
    find "$root" -exec touch -h -d "@$when" {} +
    touch -d "@$2" "$root/usr/share/doc/example/README"
    SOURCE_DATE_EPOCH=$when dpkg-deb --root-owner-group --build "$root" "$root.deb" >/dev/null
    echo "$root.deb"
}
zip_file() { # NAME WHEN
    local folder="$work/zip-$1-$when"
    mkdir -p "$folder/notices"
    echo text >"$folder/README.txt"
    echo text >"$folder/notices/licence.txt"
    python3 "$make_zip" "$folder" "$folder.zip" "$2"
    echo "$folder.zip"
}
# A zip file with one entry at another time than the rest.
zip_file_apart() {
    local zip
    zip=$(zip_file apart "$when")
    python3 - "$zip" <<'PYTHON'
import sys, zipfile
path = sys.argv[1]
with zipfile.ZipFile(path) as archive:
    entries = [(entry, archive.read(entry)) for entry in archive.infolist()]
with zipfile.ZipFile(path, "w") as archive:
    for entry, data in entries:
        if entry.filename.endswith("licence.txt"):
            entry.date_time = (2020, 1, 1, 0, 0, 0)
        archive.writestr(entry, data)
PYTHON
    echo "$zip"
}

expect() { # passes|fails PACKAGE [MEMBER]
    local outcome=$1 package=$2 member=${3:-} output status=0
    output=$(python3 "$check" "$package" "$when") || status=$?
    if [[ $outcome == passes && $status -ne 0 ]]; then
        echo "failed $(basename "$package"), whose every time is the one given: $output"
        failed=1
    elif [[ $outcome == fails && $status -eq 0 ]]; then
        echo "passed $(basename "$package"), whose $member is at another time"
        failed=1
    elif [[ $outcome == fails ]] && ! grep -qF "$member" <<<"$output"; then
        echo "did not name $member: $output"
        failed=1
    fi
}

# 2025-12-18 12:00:00 UTC, and a second later.
for when in 1766059200 1766059201; do
    expect passes "$(debian_package same "$when")"
    expect fails "$(debian_package apart $((when - 86400)))" usr/share/doc/example/README
    expect passes "$(zip_file same "$when")"
    expect fails "$(zip_file_apart)" notices/licence.txt
done
[[ $failed -eq 0 ]] && echo "the time check passes packages at their time and names what is not"
exit "$failed"
