#!/usr/bin/env bash
# Installs what is missing, then builds and runs the tests three ways: as they are, under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the area sum's fuzz target over its
# corpus and for a minute. --quick runs only the first.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
quick=false
[[ "${1:-}" == --quick ]] && quick=true

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt" "$top/scripts/packages/test.txt"

# One test reads numbers under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qix 'bg_BG\.utf-\?8'; then
    as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo)
    "${as_root[@]}" localedef -i bg_BG -f UTF-8 bg_BG.UTF-8
fi

jobs=$(nproc)
presets=(test)
$quick || presets=(fuzz sanitizers test) # the plain run last, so that its summary ends the output
cd "$top"
for preset in "${presets[@]}"; do
    echo "=== $preset ==="
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
done
