#!/usr/bin/env bash
# Makes the README's screenshots from the real windows, each as its users see it: the Linux
# window under a window manager, the Windows program under Wine, and the page in headless
# Chromium. Run it again whenever a window changes; the pictures go to docs/screenshots/, as
# small indexed PNGs.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$top/docs/screenshots"
cd "$top"

"$top/scripts/install-packages.sh" scripts/packages/{run,windows,web,screenshots}.txt
cmake --preset release >/dev/null && cmake --build --preset release --parallel "$(nproc)" >/dev/null
cmake --preset windows-i686 >/dev/null &&
    cmake --build --preset windows-i686 --parallel "$(nproc)" --target zantovel >/dev/null
cmake --preset web-release >/dev/null &&
    cmake --build --preset web-release --parallel "$(nproc)" --target zantovel_page >/dev/null
(cd runtime/web/test && npm ci --no-audit --no-fund >/dev/null)

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    bash "$top/cmake/wine-run.sh" --stop
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"

# Small: the windows' own colours and the text's shades fit a palette of 64.
shrink() { # PICTURE NAME
    convert "$1" -strip -colors 64 "PNG8:$out/$2.png"
    echo "$out/$2.png: $(identify -format '%w x %h' "$out/$2.png"), $(($(stat -c %s "$out/$2.png") / 1024)) KiB"
}
window_of() { # CAPTION: the id of the window with that caption, once it is shown
    local id=""
    for _ in $(seq 150); do
        id=$(xwininfo -root -tree 2>/dev/null | awk -v c="\"$1\"" 'index($0, c) { print $1; exit }')
        [[ -n "$id" ]] && break
        sleep 0.2
    done
    [[ -n "$id" ]] || { echo "no window \"$1\" appeared" >&2; return 1; }
    sleep 1 # its first frame, and the window manager's
    echo "$id"
}
caption=$(sed -n 's/.*\.caption = "\([^"]*\)".*/\1/p' main_window/zantovel_form.cpp | head -n 1)

# Linux, in a window manager's frame, with no session bus.
# shellcheck source=test_support/x-display.sh
source "$top/test_support/x-display.sh"
start_xvfb 1024x768
pids+=("$xvfb_pid")
export DISPLAY=$xvfb_display DBUS_SESSION_BUS_ADDRESS=disabled:
start_window_manager
pids+=("$wm_pid")
build/release/zantovel >/dev/null 2>&1 &
pids+=($!)
import -frame -window "$(window_of "$caption")" "$work/linux.png"
shrink "$work/linux.png" linux

# Windows, under Wine, which draws the frame itself.
bash cmake/wine-run.sh build/windows-i686/Zantovel.exe >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 600); do [[ -s "$top/build/wine-prefix.display" ]] && break; sleep 0.1; done
read -r number _ <"$top/build/wine-prefix.display"
DISPLAY=":$number" import -window "$(DISPLAY=":$number" window_of "$caption")" "$work/windows.png"
shrink "$work/windows.png" windows

# The page, in the browser.
node runtime/web/test/screenshot-page.mjs build/web-release/zantovel.html "$work/web.png"
shrink "$work/web.png" web
node runtime/web/test/screenshot-page.mjs --construction build/web-release/zantovel.html \
    "$work/construction.png"
shrink "$work/construction.png" construction
