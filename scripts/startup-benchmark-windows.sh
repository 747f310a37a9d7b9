#!/usr/bin/env bash
# Measures, side by side on one virtual X display under Wine, the time from starting
# Zantovel.exe to its window being mapped and its resident memory then, against the least
# Win32 window showing one label in the same font. Prints the medians and the ratios.
# RUNS sets the runs of each; ARCH (i686 or x86_64) the build, 32-bit by default.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${RUNS:-30}
arch=${ARCH:-i686}
build="$top/build/benchmark-windows-$arch"
host="$top/build/benchmark"

"$top/scripts/install-packages.sh" "$top/scripts/packages/run.txt" \
    "$top/scripts/packages/test.txt" "$top/scripts/packages/benchmark.txt" \
    "$top/scripts/packages/windows.txt"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-mingw-$arch.cmake" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zantovel >/dev/null
"$arch-w64-mingw32-g++-posix" -std=c++20 -O2 -static -mwindows -municode -DUNICODE \
    -o "$build/minimal_window.exe" "$top/benchmarks/startup/minimal_window_win32.cpp" 2>/dev/null ||
    "$arch-w64-mingw32-g++-posix" -std=c++20 -O2 -static -mwindows -DUNICODE \
        -o "$build/minimal_window.exe" "$top/benchmarks/startup/minimal_window_win32.cpp"
# The timer is a Linux program, from the Linux benchmark build.
cmake -S "$top" -B "$host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZANTOVEL_BENCHMARKS=ON >/dev/null
cmake --build "$host" --parallel "$(nproc)" --target map_timer >/dev/null
timer="$host/benchmarks/startup/map_timer"

# The project's Wine prefix, made on first use, as the tests have it.
bash "$top/scripts/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
export WINEPREFIX=${ZANTOVEL_WINEPREFIX:-$top/build/wine-prefix} WINEDEBUG=-all
export DBUS_SESSION_BUS_ADDRESS=disabled: WINEDLLOVERRIDES="mscoree,mshtml="

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
# Wine's own services stay up between runs, as they do on a desktop where Wine is in use.
wineserver -p 2>/dev/null || true
wine cmd /c exit 0 >/dev/null 2>&1 || true

# A first start of each warms the caches; then they take turns, so that drift in the
# machine's speed falls on both alike.
"$timer" wine "$build/Zantovel.exe" >/dev/null
"$timer" wine "$build/minimal_window.exe" >/dev/null
for _ in $(seq "$runs"); do
    "$timer" wine "$build/Zantovel.exe" >>"$work/zantovel"
    "$timer" wine "$build/minimal_window.exe" >>"$work/minimal"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
z_ms=$(cut -d' ' -f1 "$work/zantovel" | median)
m_ms=$(cut -d' ' -f1 "$work/minimal" | median)
z_kib=$(cut -d' ' -f2 "$work/zantovel" | median)
m_kib=$(cut -d' ' -f2 "$work/minimal" | median)

awk -v zm="$z_ms" -v mm="$m_ms" -v zk="$z_kib" -v mk="$m_kib" -v runs="$runs" -v arch="$arch" 'BEGIN {
    printf "start-up under Wine (%s) to the mapped window, median of %d runs each:\n", arch, runs
    printf "  Zantovel.exe    %7.1f ms   %7.1f MiB resident\n", zm, zk / 1024
    printf "  minimal window  %7.1f ms   %7.1f MiB resident\n", mm, mk / 1024
    printf "  time ratio %.2f (bar 1.20), memory difference %+.1f MiB (bar 2.0)\n", zm / mm, (zk - mk) / 1024
}'
