#!/usr/bin/env bash
# Measures, side by side on one virtual X display with a window manager, the time from starting
# the program to its window being mapped and to its first drawing in it, and its resident
# memory at each, against two yardsticks: the least Qt window that looks like the program's
# (fixed to its client size, one label in the same font, Cyrillic and Latin), and the same
# window drawn with raw Xlib and Xft.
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
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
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
# map_timer's columns: ms to the map, ms to the first drawing, KiB at the map, KiB at the drawing.
declare -A mapped drawn mappedKib drawnKib
echo "start-up under openbox, median of $runs runs each:"
echo "                  to the map         to the first drawing"
for name in "${names[@]}"; do
    mapped[$name]=$(cut -d' ' -f1 "$work/$name" | median)
    drawn[$name]=$(cut -d' ' -f2 "$work/$name" | median)
    mappedKib[$name]=$(cut -d' ' -f3 "$work/$name" | median)
    drawnKib[$name]=$(cut -d' ' -f4 "$work/$name" | median)
    awk -v n="$name" -v m="${mapped[$name]}" -v d="${drawn[$name]}" \
        -v mk="${mappedKib[$name]}" -v dk="${drawnKib[$name]}" \
        'BEGIN { printf "  %-12s %6.1f ms %5.1f MiB   %6.1f ms %5.1f MiB\n", n, m, mk / 1024, d, dk / 1024 }'
done
ratios() { # NAME LABEL: Zantovel against NAME, to the drawing and to the map
    awk -v label="$2" -v zd="${drawn[zantovel]}" -v od="${drawn[$1]}" \
        -v zm="${mapped[zantovel]}" -v om="${mapped[$1]}" \
        -v zdk="${drawnKib[zantovel]}" -v odk="${drawnKib[$1]}" \
        -v zmk="${mappedKib[zantovel]}" -v omk="${mappedKib[$1]}" 'BEGIN {
        printf "  against %s:\n", label
        printf "    to the first drawing: time ratio %.2f, memory %+.1f MiB\n", zd / od, (zdk - odk) / 1024
        printf "    to the map:           time ratio %.2f, memory %+.1f MiB\n", zm / om, (zmk - omk) / 1024
    }'
}
ratios qt-cyrillic "the Qt window (bars: 1.10 and +2.0 MiB)"
ratios qt-measured "the Qt window that loads its font before it maps"
ratios xlib-xft "Xlib and Xft"
