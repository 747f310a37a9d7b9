#!/usr/bin/env bash
# Runs a command as a client of a headless Weston of its own, in a private runtime folder, so
# that Qt programs run on the wayland platform with no display; stops Weston afterwards.
set -euo pipefail
weston=$1
shift

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
socket=zantovel-test
cleanup() {
    [[ -n "${weston_pid:-}" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime_dir "$weston" --backend=headless-backend.so --use-pixman \
    --socket="$socket" --idle-time=0 --no-config --log="$runtime_dir/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S "$runtime_dir/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime_dir/weston.log"; exit 1; }
    sleep 0.05
done
[[ -S "$runtime_dir/$socket" ]] || { echo "weston did not open its socket"; exit 1; }

# Leaks are checked on the offscreen platform: here Qt 6.4's Wayland client, not the program,
# keeps what it cannot give to the missing seat (clipboard data) and what it holds at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Qt's Wayland text input reaches for the seat on every key, and a headless compositor has
# no seat; the compose input method, Qt's own, needs none.
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY="$socket" \
    QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose "$@" || status=$?
exit "$status"
