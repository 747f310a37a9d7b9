#!/usr/bin/env bash
# Measures, side by side on one virtual X display under Wine, the time from starting
# Zantovel.exe to its window being mapped and to its first drawing in it, and its resident
# memory at each, against the least Win32 window showing one label in the same font, once as
# it is and once with Zantovel's manifest (common controls 6, DPI awareness), which loads
# comctl32 into any program.
# Prints the medians and the ratios.
# RUNS sets the runs of each; ARCH (i686 or x86_64) the build, 32-bit by default.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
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
minimal="$top/benchmarks/startup/minimal_window_win32.cpp"
"$arch-w64-mingw32-g++-posix" -std=c++20 -O2 -static -mwindows -DUNICODE -o "$build/minimal_window.exe" \
    "$minimal"
echo "1 24 \"$build/generated/resources/zantovel.manifest\"" >"$build/manifest.rc"
"$arch-w64-mingw32-windres" "$build/manifest.rc" -O coff -o "$build/manifest.o"
"$arch-w64-mingw32-g++-posix" -std=c++20 -O2 -static -mwindows -DUNICODE -o "$build/minimal_manifest.exe" \
    "$minimal" "$build/manifest.o"
# The timer is a Linux program, from the Linux benchmark build.
cmake -S "$top" -B "$host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZANTOVEL_BENCHMARKS=ON >/dev/null
cmake --build "$host" --parallel "$(nproc)" --target map_timer >/dev/null
timer="$host/benchmarks/startup/map_timer"

# The project's Wine prefix, made on first use, as the tests have it.
bash "$top/cmake/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
export WINEPREFIX=${ZANTOVEL_WINEPREFIX:-$top/build/wine-prefix} WINEDEBUG=-all
export DBUS_SESSION_BUS_ADDRESS=disabled: WINEDLLOVERRIDES="mscoree,mshtml="

# shellcheck source=benchmarks/startup/startup-common.sh
source "$top/benchmarks/startup/startup-common.sh"
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
start_display
# The 64-bit loader itself, so that the process timed and measured is the program's own
# rather than a launcher's that hands it on.
launcher=wine
[[ "$arch" == x86_64 && -x /usr/lib/wine/wine64 ]] && launcher=/usr/lib/wine/wine64
# Wine's own services stay up between runs, as they do on a desktop where Wine is in use.
wineserver -p 2>/dev/null || true
wine cmd /c exit 0 >/dev/null 2>&1 || true

# A first start of each warms the caches; then they take turns, so that drift in the
# machine's speed falls on both alike.
programs=(Zantovel minimal_window minimal_manifest)
for program in "${programs[@]}"; do
    "$timer" "$launcher" "$build/$program.exe" >/dev/null
done
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        "$timer" "$launcher" "$build/$program.exe" >>"$work/$program"
    done
done

echo "start-up under Wine ($arch), median of $runs runs each:"
print_medians "$work" "${programs[@]}"
for yardstick in minimal_window minimal_manifest; do
    print_ratios Zantovel "$yardstick" "$yardstick (bars: 1.20 and +2.0 MiB)"
done
