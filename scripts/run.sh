#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt"
cd "$top"
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
exec "$top/build/release/zantovel" "$@"
