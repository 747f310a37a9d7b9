#!/usr/bin/env bash
# Starts the program on a virtual X display and checks that its window carries the 32 x 32
# icon in _NET_WM_ICON, which is where X11 desktops read it from, in the drawing's colours.
set -euo pipefail
program=$1 drawing=$2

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
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$program" >"$work/program.log" 2>&1 &
pids+=($!)

window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/ Zantovel"/ { print $1; exit }')
    [[ -n "$window" ]] && break
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "the window did not appear"
    cat "$work/program.log"
    exit 1
fi

# xprop gives: _NET_WM_ICON = width, height, then width × height pixels as ARGB numbers.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' \
    >"$work/icon"
read -r width height < <(head -n 2 "$work/icon" | xargs)
count=$(($(wc -l <"$work/icon") - 2))
if [[ "$width" != 32 || "$height" != 32 || "$count" != 1024 ]]; then
    echo "expected one 32 x 32 icon, found width $width, height $height, $count pixels"
    exit 1
fi

# The opaque colours that the window shows are those that the drawing lists.
tail -n +3 "$work/icon" | awk '$1 >= 4278190080' | sort -un >"$work/shown"
sed -n 's/^"[^"] c #\([0-9A-Fa-f]\{6\}\)".*/\1/p' "$drawing" |
    while read -r rgb; do echo $((0xFF$rgb)); done | sort -un >"$work/drawn"
if ! diff -q "$work/drawn" "$work/shown" >/dev/null; then
    echo "the window's icon shows other colours than the drawing"
    diff "$work/drawn" "$work/shown" || true
    exit 1
fi
echo "window icon: 32 x 32, in the drawing's $(wc -l <"$work/drawn") colours"
