#!/usr/bin/env bash
# Starts the program on a virtual X display with no D-Bus session bus, as in a bare X session,
# and checks that it starts none: once its window is up and it is closed, nothing of it runs on
# and it has written nothing in its home and runtime folders.
#   no_session_bus_test.sh PROGRAM
set -euo pipefail
program=$1
command -v dbus-launch >/dev/null || { echo "no dbus-launch here (dbus-x11): nothing would start a bus"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
mkdir -m 700 "$work/home" "$work/runtime"
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DISPLAY=":$(head -n 1 "$work/display")" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

shown=false
for _ in $(seq 100); do
    if DISPLAY=":$(head -n 1 "$work/display")" xwininfo -root -tree 2>/dev/null | grep -q ' Zantovel"'; then
        shown=true
        break
    fi
    sleep 0.1
done
$shown || { echo "the window did not appear"; cat "$work/program.log"; exit 1; }
sleep 1 # a bus is started as Qt connects its accessibility, just after the window shows
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

failed=0
# What the program started carries its home in its environment.
for environment in /proc/[0-9]*/environ; do
    if tr '\0' '\n' <"$environment" 2>/dev/null | grep -qxF "HOME=$work/home"; then
        pid=${environment#/proc/}
        pid=${pid%/environ}
        echo "left running: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
        failed=1
    fi
done
written=$(cd "$work" && find home runtime -mindepth 1)
if [[ -n "$written" ]]; then
    echo "written: $written"
    failed=1
fi
[[ $failed -eq 0 ]] && echo "no session bus started, nothing left running, nothing written"
exit "$failed"
