#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. With --web, builds the web page
# instead and opens it in the user's browser, or says where it is when there is none.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

if [[ "${1:-}" == --web ]]; then
    "$top/scripts/install-packages.sh" "$top/scripts/packages/web.txt"
    cmake --preset web-release >/dev/null
    cmake --build --preset web-release --parallel "$(nproc)" --target zantovel_page
    page="$top/build/web-release/zantovel.html"
    if command -v xdg-open >/dev/null && [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
        exec xdg-open "$page"
    fi
    echo "the page is $page: open it in a browser"
    exit 0
fi

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt"
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
exec "$top/build/release/zantovel" "$@"
