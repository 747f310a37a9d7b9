#!/usr/bin/env bash
# Starts the program on a virtual X display with no D-Bus session bus, as in a bare X session,
# and checks that it starts none: once its window is up and it is closed, nothing of it runs on
# and it has written nothing in its home and runtime folders.
#   no_session_bus_test.sh PROGRAM [ARGUMENT...]
# The command may start with an emulator that runs the program.
set -euo pipefail
program=("$@")
command -v dbus-launch >/dev/null || { echo "no dbus-launch here (dbus-x11): nothing would start a bus"; exit 1; }

# shellcheck source=test_support/virtual-display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/virtual-display.sh"
mkdir -m 700 "$work/home" "$work/runtime"
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DISPLAY="$DISPLAY" "${program[@]}" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

window_titled " Zantovel" >/dev/null || { echo "the window did not appear"; cat "$work/program.log"; exit 1; }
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
