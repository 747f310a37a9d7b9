#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build/release"

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZANTOVEL_BENCHMARKS=OFF
cmake --build "$build" --parallel "$(nproc)"
exec "$build/zantovel" "$@"
