#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs the tests.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build/test"

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt" "$top/scripts/packages/test.txt"

# One test reads numbers under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qix 'bg_BG\.utf-\?8'; then
    as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo)
    "${as_root[@]}" localedef -i bg_BG -f UTF-8 bg_BG.UTF-8
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANTOVEL_WERROR=ON
cmake --build "$build" --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
