#!/usr/bin/env bash
# Measures, side by side on one virtual X display, the time from starting the program to its
# window being mapped and its resident memory then, against the least Qt window showing one
# label in the same font. Prints the medians and the ratios. RUNS sets the runs of each.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build/benchmark"
runs=${RUNS:-30}

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt" \
    "$top/scripts/packages/test.txt" "$top/scripts/packages/benchmark.txt"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZANTOVEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zantovel minimal_window map_timer >/dev/null

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

programs=(zantovel "$build/zantovel" minimal "$build/benchmarks/startup/minimal_window")
# A first start of each warms the file cache; then they take turns, so that drift in the
# machine's speed falls on both alike.
"$build/benchmarks/startup/map_timer" "${programs[1]}" >/dev/null
"$build/benchmarks/startup/map_timer" "${programs[3]}" >/dev/null
for _ in $(seq "$runs"); do
    "$build/benchmarks/startup/map_timer" "${programs[1]}" >>"$work/zantovel"
    "$build/benchmarks/startup/map_timer" "${programs[3]}" >>"$work/minimal"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
z_ms=$(cut -d' ' -f1 "$work/zantovel" | median)
m_ms=$(cut -d' ' -f1 "$work/minimal" | median)
z_kib=$(cut -d' ' -f2 "$work/zantovel" | median)
m_kib=$(cut -d' ' -f2 "$work/minimal" | median)

awk -v zm="$z_ms" -v mm="$m_ms" -v zk="$z_kib" -v mk="$m_kib" -v runs="$runs" 'BEGIN {
    printf "start-up to the mapped window, median of %d runs each:\n", runs
    printf "  zantovel        %7.1f ms   %7.1f MiB resident\n", zm, zk / 1024
    printf "  minimal window  %7.1f ms   %7.1f MiB resident\n", mm, mk / 1024
    printf "  time ratio %.2f (bar 1.20), memory difference %+.1f MiB (bar 3.0)\n", zm / mm, (zk - mk) / 1024
}'
