#!/usr/bin/env bash
# Builds the Debian package and the page (with its folder for a web server) twice, from two
# clones at two times, and fails unless they are the same and hold their sources' times:
#   packaging/reproducible.sh
set -euo pipefail
# shellcheck source=packaging/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for build in first second; do
    git clone --quiet --no-hardlinks "$top" "$work/$build"
    # The working tree's own changes too, so that what is checked is what is here.
    git -C "$top" diff --binary HEAD | git -C "$work/$build" apply --allow-empty
    git -C "$top" ls-files --others --exclude-standard -z |
        (cd "$top" && xargs -0r cp --parents -t "$work/$build")
    echo "=== building in $work/$build"
    # As a user builds, with no time given: each build finds its own from the sources.
    env -u SOURCE_DATE_EPOCH bash "$work/$build/scripts/package.sh" --deb-and-page \
        >"$work/$build.log" 2>&1 || { tail -n 30 "$work/$build.log"; exit 1; }
    sleep 1 # a second build at another time
done
failed=0
# The compiler's WebAssembly backend has let heap addresses choose a program's bytes, which
# shows only now and then: the page's program is linked a few times more.
page_build="$work/first/build/package-web"
cp "$page_build/zantovel.wasm" "$work/zantovel.wasm"
for _ in 1 2 3 4; do
    rm "$page_build/zantovel.js"
    NODE_PATH=/usr/share/nodejs cmake --build "$page_build" --target zantovel >/dev/null
    if ! cmp -s "$work/zantovel.wasm" "$page_build/zantovel.wasm"; then
        echo "DIFFERENT, linked again: the page's program"
        failed=1
        break
    fi
done
version=$(<"$work/first/build/package-web/generated/version.txt")
deb="zantovel_${debian_version}_$(dpkg --print-architecture).deb"
for package in "$deb" zantovel.html "zantovel-$version-web.zip" \
    "zantovel-$version-web-server.zip"; do
    if cmp -s "$work/first/build/packages/$package" "$work/second/build/packages/$package"; then
        echo "the same, built twice: $package"
    else
        echo "DIFFERENT, built twice: $package"
        failed=1
    fi
done
# The times they hold are their sources', not the clock's.
python3 "$top/packaging/check-package-times.py" "$work/first/build/packages/$deb" \
    "$(changelog_time "$work/first")" || failed=1
for package in "zantovel-$version-web.zip" "zantovel-$version-web-server.zip"; do
    python3 "$top/packaging/check-package-times.py" "$work/first/build/packages/$package" \
        "$(sources_time "$work/first")" || failed=1
done
[[ $failed -eq 0 ]] && echo "the times they hold: their sources'"
exit "$failed"
