#!/usr/bin/env bash
# Starts the program on a virtual X display and checks that its window carries the icon at
# every size in _NET_WM_ICON, which is where X11 desktops read it from, each sharp, in the 32 x 32
# drawing's colours.
#   window_icon_test.sh DRAWING_32 "SIZES" PROGRAM [ARGUMENT...]
# The command may start with an emulator that runs the program.
set -euo pipefail
drawing=$1 sizes=$2
shift 2
program=("$@")

# shellcheck source=test_support/virtual-display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../test_support/virtual-display.sh"

"${program[@]}" >"$work/program.log" 2>&1 &
pids+=($!)

if ! window=$(window_titled " Zantovel"); then
    echo "the window did not appear"
    cat "$work/program.log"
    exit 1
fi

# xprop gives: _NET_WM_ICON = width, height, width × height pixels as ARGB numbers, then the
# next picture's width, and so on.
# xprop reads only the start of a property this long unless told more.
read_icon() {
    xprop -len 16777216 -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' |
        tr ',' '\n' >"$work/icon"
}
cat >"$work/check.py" <<'CHECK'
import re, sys
numbers = [int(line) for line in open(sys.argv[1]) if line.strip()]
drawing = open(sys.argv[2]).read()
palette = {0xFF000000 | int(rgb, 16) for rgb in re.findall(r'^"[^"] c #([0-9A-Fa-f]{6})"', drawing, re.M)}
expected = sorted(int(size) for size in sys.argv[3].split())
pictures = {}
while numbers:
    width, height = numbers[0], numbers[1]
    pictures[(width, height)] = numbers[2:2 + width * height]
    numbers = numbers[2 + width * height:]
failed = False
if sorted(pictures) != [(size, size) for size in expected]:
    print("the window carries", sorted(pictures), "not", expected)
    failed = True
for (width, height), pixels in sorted(pictures.items()):
    shown = {pixel for pixel in pixels if pixel >> 24 == 0xFF}
    # A smoothed picture has pixels in between: partly transparent, or of mixed colours.
    if any(0 < pixel >> 24 < 0xFF for pixel in pixels) or not shown <= palette:
        print(f"the {width} x {height} picture is not sharp: colours beyond the drawing's")
        failed = True
if pictures.get((32, 32)) and {p for p in pictures[(32, 32)] if p >> 24 == 0xFF} != palette:
    print("the 32 x 32 picture does not show the drawing's colours")
    failed = True
if failed:
    sys.exit(1)
print("window icon:", ", ".join(f"{w} x {h}" for w, h in sorted(pictures)),
      f"each in the drawing's {len(palette)} colours")
CHECK
# The small sizes come as the window maps, the others once it has drawn itself.
status=1
for _ in $(seq 50); do
    read_icon
    python3 "$work/check.py" "$work/icon" "$drawing" "$sizes" >"$work/result" && { status=0; break; }
    sleep 0.1
done
cat "$work/result"
exit "$status"
