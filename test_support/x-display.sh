# shellcheck shell=bash
# A virtual X display for what in the tree needs one: the tests, Wine, the benchmarks and the
# screenshots. -noreset: otherwise the server resets as each client leaves, and a program that
# connects meanwhile (a slow one under an emulator, or the next of a test's probes) is refused.

# Starts Xvfb with a screen of SIZE (WIDTHxHEIGHT) in the background; with "detached", in a
# session of its own, which outlives the caller's. Sets xvfb_pid, and xvfb_display (":N") once
# it takes connections; fails after ten seconds without.
# shellcheck disable=SC2034 # xvfb_pid and wm_pid are the caller's
start_xvfb() { # SIZE [detached]
    local numbers session=()
    [[ "${2:-}" == detached ]] && session=(setsid)
    numbers=$(mktemp)
    # Fd 9 is the lock that a caller may hold: the server, which outlives it, keeps none.
    "${session[@]}" Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset \
        3>"$numbers" 9>&- >/dev/null 2>&1 </dev/null &
    xvfb_pid=$!
    for _ in $(seq 200); do [[ -s "$numbers" ]] && break; sleep 0.05; done
    xvfb_display=":$(head -n 1 "$numbers")"
    rm -f "$numbers"
    [[ "$xvfb_display" != ":" ]] || { echo "Xvfb did not start" >&2; return 1; }
}

# Starts openbox on DISPLAY, which frames and places every window that maps, as a desktop's
# window manager does; sets wm_pid.
# shellcheck disable=SC2034
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
}
