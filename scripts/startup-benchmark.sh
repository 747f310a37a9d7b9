#!/usr/bin/env bash
# Measures, side by side on one virtual X display with a window manager, the time from starting
# the program to its window being mapped and its resident memory then, against two
# yardsticks: the least Qt window that looks like the program's (fixed to its client size, one
# label in the same font, Cyrillic and Latin), and the same window drawn with raw Xlib and Xft.
# Prints the medians and the ratios. RUNS sets the runs of each (at least 30 by default).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build/benchmark"
runs=${RUNS:-30}

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt" \
    "$top/scripts/packages/test.txt" "$top/scripts/packages/benchmark.txt"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZANTOVEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zantovel minimal_window minimal_xft map_timer >/dev/null
helpers="$build/benchmarks/startup"

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A desktop has a window manager, which frames and places every window that maps.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

names=(zantovel qt-cyrillic qt-latin qt-measured xlib-xft)
declare -A commands=(
    [zantovel]="$build/zantovel"
    [qt-cyrillic]="$helpers/minimal_window"
    [qt-latin]="$helpers/minimal_window --latin"
    [qt-measured]="$helpers/minimal_window --measured"
    [xlib-xft]="$helpers/minimal_xft"
)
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

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A ms kib
echo "start-up to the mapped window under openbox, median of $runs runs each:"
for name in "${names[@]}"; do
    ms[$name]=$(cut -d' ' -f1 "$work/$name" | median)
    kib[$name]=$(cut -d' ' -f2 "$work/$name" | median)
    awk -v n="$name" -v m="${ms[$name]}" -v k="${kib[$name]}" \
        'BEGIN { printf "  %-12s %7.1f ms   %6.1f MiB resident\n", n, m, k / 1024 }'
done
awk -v zm="${ms[zantovel]}" -v qm="${ms[qt-cyrillic]}" -v xm="${ms[xlib-xft]}" \
    -v mm="${ms[qt-measured]}" -v mk="${kib[qt-measured]}" \
    -v zk="${kib[zantovel]}" -v qk="${kib[qt-cyrillic]}" -v xk="${kib[xlib-xft]}" 'BEGIN {
    printf "  against the Qt window:   time ratio %.2f (bar 1.10), memory %+.1f MiB (bar 2.0)\n",
        zm / qm, (zk - qk) / 1024
    printf "  against it, font loaded before mapping: time ratio %.2f, memory %+.1f MiB\n",
        zm / mm, (zk - mk) / 1024
    printf "  against Xlib and Xft:    time ratio %.2f, memory %+.1f MiB\n", zm / xm, (zk - xk) / 1024
}'
