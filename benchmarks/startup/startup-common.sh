# shellcheck shell=bash
# Sourced by the start-up scripts: a virtual X display of their own, and the medians and
# ratios of map_timer's lines.

# shellcheck source=test_support/x-display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/x-display.sh"

# Starts a virtual X display, and a window manager with --window-manager; sets DISPLAY, and
# xvfb and wm to the processes for the caller to end.
# shellcheck disable=SC2034,SC2120 # xvfb and wm are the caller's
start_display() { # [--window-manager]
    start_xvfb 1024x768
    xvfb=$xvfb_pid
    export DISPLAY=$xvfb_display
    unset WAYLAND_DISPLAY
    # No session bus for any of them: where none runs the program starts none, and a yardstick
    # that connected to one would be timing the bus.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    if [[ "${1:-}" == --window-manager ]]; then
        start_window_manager
        wm=$wm_pid
    fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints the medians of the runs of each NAME, map_timer's lines in WORK/NAME, and keeps them
# for print_ratios. map_timer's columns: ms to the map, ms to the first drawing, KiB at the
# map, KiB at the drawing.
declare -A mapped drawn mappedKib drawnKib
print_medians() { # WORK NAME...
    local work=$1 name
    shift
    echo "                       to the map         to the first drawing"
    for name in "$@"; do
        mapped[$name]=$(cut -d' ' -f1 "$work/$name" | median)
        drawn[$name]=$(cut -d' ' -f2 "$work/$name" | median)
        mappedKib[$name]=$(cut -d' ' -f3 "$work/$name" | median)
        drawnKib[$name]=$(cut -d' ' -f4 "$work/$name" | median)
        awk -v n="$name" -v m="${mapped[$name]}" -v d="${drawn[$name]}" \
            -v mk="${mappedKib[$name]}" -v dk="${drawnKib[$name]}" \
            'BEGIN { printf "  %-17s %6.1f ms %5.1f MiB   %6.1f ms %5.1f MiB\n", n, m, mk / 1024, d, dk / 1024 }'
    done
}

print_ratios() { # PROGRAM OTHER LABEL: PROGRAM against OTHER, to the drawing and to the map
    awk -v label="$3" -v zd="${drawn[$1]}" -v od="${drawn[$2]}" \
        -v zm="${mapped[$1]}" -v om="${mapped[$2]}" \
        -v zdk="${drawnKib[$1]}" -v odk="${drawnKib[$2]}" \
        -v zmk="${mappedKib[$1]}" -v omk="${mappedKib[$2]}" 'BEGIN {
        printf "  against %s:\n", label
        printf "    to the first drawing: time ratio %.2f, memory %+.1f MiB\n", zd / od, (zdk - odk) / 1024
        printf "    to the map:           time ratio %.2f, memory %+.1f MiB\n", zm / om, (zmk - omk) / 1024
    }'
}

# Builds REVISION's program, for timing beside this tree's, and prints where it is. A commit
# never changes, so each keeps a build of its own: a shared one would keep objects newer than
# the files of another commit, and not build them again.
build_revision() { # TOP REVISION
    local commit source binary
    commit=$(git -C "$1" rev-parse --verify "$2^{commit}")
    source="$1/build/revisions/$commit/source"
    binary="$1/build/revisions/$commit/build"
    if [[ ! -d "$source" ]]; then
        mkdir -p "$source"
        git -C "$1" archive "$commit" | tar -x -C "$source"
    fi
    cmake -S "$source" -B "$binary" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DZANTOVEL_BENCHMARKS=OFF >/dev/null
    cmake --build "$binary" --parallel "$(nproc)" --target zantovel >/dev/null
    echo "$binary/zantovel"
}
