#!/usr/bin/env bash
# Installs what is missing, then builds and runs the tests: the area sum's fuzz target over
# its corpus and for a minute, every Linux test under AddressSanitizer and
# UndefinedBehaviorSanitizer, every Linux test as it is, the Windows program's tests, 32-bit
# and 64-bit, under Wine, the web page's, under node and in headless Chromium, and the Linux
# program's for arm64 and armhf, cross-built, under the emulators; last, that two builds of the
# Debian package and of the page, from two clones, are the same. --quick runs only the plain
# Linux build.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
quick=false
[[ "${1:-}" == --quick ]] && quick=true

lists=("$top/scripts/packages/run.txt" "$top/scripts/packages/test.txt")
$quick || lists+=("$top/scripts/packages/windows.txt" "$top/scripts/packages/web.txt"
    "$top/scripts/packages/arm.txt")
"$top/scripts/install-packages.sh" "${lists[@]}"

# One test reads numbers under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qix 'bg_BG\.utf-\?8'; then
    as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo)
    "${as_root[@]}" localedef -i bg_BG -f UTF-8 bg_BG.UTF-8
fi

# The presets' workflows build and test on every core.
export CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) CTEST_PARALLEL_LEVEL=$(nproc)
presets=(test)
$quick || presets=(fuzz sanitizers test windows-i686 windows-x86_64 web linux-arm64 linux-armhf)
cd "$top"
# Wine's display and services, kept between the Windows tests, go at the end.
trap 'bash "$top/cmake/wine-run.sh" --stop' EXIT

declare -A outcome
failed=0
# The page's test drives the browser with the npm packages that its lock file pins.
$quick || (cd "$top/runtime/web/test" && npm ci --no-audit --no-fund)

for preset in "${presets[@]}"; do
    echo "=== $preset ==="
    if cmake --workflow --preset "$preset"; then
        outcome[$preset]=passed
    else
        outcome[$preset]=FAILED
        failed=1
    fi
done

steps=("${presets[@]}")
if ! $quick; then
    echo "=== reproducible ==="
    steps+=(reproducible)
    if bash "$top/scripts/package.sh" --reproducible; then
        outcome[reproducible]=passed
    else
        outcome[reproducible]=FAILED
        failed=1
    fi
fi

echo "=== summary ==="
for preset in "${steps[@]}"; do
    printf '  %-16s %s\n' "$preset" "${outcome[$preset]}"
done
exit "$failed"
