#!/usr/bin/env bash
# Measures, side by side on one virtual X display with a window manager, the time from starting
# the program to its window being mapped and to its first drawing in it, and its resident
# memory at each, against two yardsticks: the least Qt window that looks like the program's
# (fixed to its client size, one label in the same font, Cyrillic and Latin), and the same
# window drawn with raw Xlib and Xft.
# Every program runs without a session bus, and the first drawing counts once both the program
# and the window manager (its frame, with the icon) have drawn. With REVISION, that commit's
# program takes its turns too, built apart. Prints the medians and the ratios. RUNS sets the
# runs of each (30 by default).
#   benchmarks/startup/startup-benchmark.sh [REVISION]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$top/build/benchmark"
runs=${RUNS:-30}
revision=${1:-}

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt" \
    "$top/scripts/packages/test.txt" "$top/scripts/packages/benchmark.txt"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZANTOVEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zantovel minimal_window minimal_xft map_timer >/dev/null
helpers="$build/benchmarks/startup"

# shellcheck source=benchmarks/startup/startup-common.sh
source "$top/benchmarks/startup/startup-common.sh"
[[ -z "$revision" ]] || old_program=$(build_revision "$top" "$revision")
work=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
start_display --window-manager
unset QT_QPA_PLATFORM

names=(zantovel qt-cyrillic qt-latin qt-measured xlib-xft)
declare -A commands=(
    [zantovel]="$build/zantovel"
    [qt-cyrillic]="$helpers/minimal_window"
    [qt-latin]="$helpers/minimal_window --latin"
    [qt-measured]="$helpers/minimal_window --measured"
    [xlib-xft]="$helpers/minimal_xft"
)
if [[ -n "$revision" ]]; then
    names+=("$revision")
    commands[$revision]="$old_program"
fi
# A first start of each warms the caches; then they take turns, so that drift in the
# machine's speed falls on all alike.
for name in "${names[@]}"; do
    # shellcheck disable=SC2086
    "$helpers/map_timer" ${commands[$name]} >/dev/null
done
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        # shellcheck disable=SC2086
        "$helpers/map_timer" ${commands[$name]} >>"$work/$name"
    done
done

echo "start-up under openbox, median of $runs runs each:"
print_medians "$work" "${names[@]}"
print_ratios zantovel qt-cyrillic "the Qt window (bars: 1.10 and +2.0 MiB)"
print_ratios zantovel qt-measured "the Qt window that loads its font before it maps"
print_ratios zantovel xlib-xft "Xlib and Xft"
if [[ -n "$revision" ]]; then
    print_ratios "$revision" qt-cyrillic "the Qt window, for $revision"
fi
