# shellcheck shell=bash
# Sourced by the tests that start the program on X11: a scratch folder in $work, a virtual X
# display of their own in DISPLAY, $pids, whose processes end with the test, the display's
# among them, and window_titled.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=test_support/x-display.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-display.sh"
start_xvfb 800x600
pids+=("$xvfb_pid")
export DISPLAY=$xvfb_display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Prints the id of the first window whose title ends in TEXT once it is shown; fails after ten
# seconds without one.
window_titled() { # TEXT
    local id
    for _ in $(seq 100); do
        id=$(xwininfo -root -tree 2>/dev/null | awk -v t="$1\"" 'index($0, t) { print $1; exit }')
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
