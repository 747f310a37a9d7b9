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

exec 3>"$work/display"
# -noreset: otherwise the server resets as each probe of window_titled leaves, and a program
# that connects meanwhile, as a slow one under an emulator can, is refused.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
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
