#!/usr/bin/env bash
# Counts, with callgrind, the instructions that the program runs from its start to its window's
# first drawing (the first flush of its backing store), on the offscreen, Wayland (headless
# Weston) and X11 (Xvfb and openbox) platforms, for the working tree and for REVISION (main by
# default), with the least Qt window of benchmarks/startup/startup-benchmark.sh beside them. Counts do not
# drift with the machine's load as times do, so a small change shows.
#   benchmarks/startup/startup-instructions.sh [REVISION]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
revision=${1:-main}
build="$top/build/benchmark"

# Prints the instructions up to the first flush: callgrind writes its first part just before
# it, and the program is ended there.
instructions_to_first_drawing() { # PROGRAM [ARGUMENT...]
    local out
    out=$(mktemp -d)
    valgrind --tool=callgrind --dump-before='QBackingStore::flush*' \
        --callgrind-out-file="$out/callgrind" "$@" >/dev/null 2>&1 &
    local program=$!
    for _ in $(seq 1200); do
        grep -qs '^totals:' "$out/callgrind.1" && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    if [[ -s "$out/callgrind.1" ]]; then
        awk '/^totals:/ { n = $2 } END { print n + 0 }' "$out/callgrind.1"
    else
        echo 0
    fi
    rm -rf "$out"
}
# Run again by itself, inside a platform's wrapper, for one count.
if [[ "$revision" == --count ]]; then
    shift
    instructions_to_first_drawing "$@"
    exit 0
fi

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt" \
    "$top/scripts/packages/test.txt" "$top/scripts/packages/benchmark.txt"

configure_and_build() { # SOURCE BUILD TARGET...
    local source=$1 binary=$2
    shift 2
    cmake -S "$source" -B "$binary" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DZANTOVEL_BENCHMARKS=ON >/dev/null
    cmake --build "$binary" --parallel "$(nproc)" --target "$@" >/dev/null
}
configure_and_build "$top" "$build" zantovel minimal_window
# shellcheck source=benchmarks/startup/startup-common.sh
source "$top/benchmarks/startup/startup-common.sh"
old_program=$(build_revision "$top" "$revision")

work=$(mktemp -d)
cleanup() {
    [[ -n "${wm:-}" ]] && kill "$wm" 2>/dev/null
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

measure() { # PLATFORM [WRAPPER...]: one line of the table
    local platform=$1
    shift
    local now old least
    local count=("$@" env QT_QPA_PLATFORM="$platform" "$0" --count)
    now=$("${count[@]}" "$build/zantovel")
    old=$("${count[@]}" "$old_program")
    least=$("${count[@]}" "$build/benchmarks/startup/minimal_window")
    awk -v p="$platform" -v n="$now" -v o="$old" -v l="$least" 'BEGIN {
        printf "  %-10s %8.1f M %10.1f M %+7.1f%%   %8.1f M   %5.2f\n",
            p, n / 1e6, o / 1e6, (o > 0 ? (n - o) * 100 / o : 0), l / 1e6, (l > 0 ? n / l : 0)
    }'
}

echo "instructions from the start to the window's first drawing:"
echo "  platform   this tree  $(printf '%12s' "$revision")  change   least window  ratio"
measure offscreen
measure wayland "$top/test_support/qt/with-headless-compositor.sh" "$(command -v weston)"

start_display --window-manager
measure xcb
