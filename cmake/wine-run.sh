#!/usr/bin/env bash
# Runs a Windows program under Wine, the way the cross builds run their tests: in the project's
# own Wine prefix (made on first use), quietly, on a virtual X display that the prefix's
# programs share. ZANTOVEL_WINEPREFIX names another prefix, ZANTOVEL_WINE_DPI another screen
# density; --stop ends the display and Wine's services.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prefix=${ZANTOVEL_WINEPREFIX:-$top/build/wine-prefix}

export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No session bus of Wine's own that outlives the run, and no offer to fetch Mono or Gecko.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export WINEDLLOVERRIDES="mscoree,mshtml="

# shellcheck source=test_support/x-display.sh
source "$top/test_support/x-display.sh"

# One virtual display for all the programs of the prefix, started on first use and kept, as
# Wine keeps its own services running; --stop ends both.
display_file="$prefix.display"
display_alive() {
    [[ -s "$display_file" ]] || return 1
    read -r number pid <"$display_file"
    kill -0 "$pid" 2>/dev/null && [[ -S "/tmp/.X11-unix/X$number" ]]
}
if [[ "${1:-}" == --stop ]]; then
    [[ -d "$prefix" ]] && { wineserver --kill 2>/dev/null || true; }
    if display_alive; then kill "$pid"; fi
    rm -f "$display_file"
    exit 0
fi

# Making a prefix takes half a minute; tests that start at once wait for the first to do it.
mkdir -p "$(dirname "$prefix")"
(
    flock 9
    if [[ ! -f "$prefix/.zantovel-ready" ]]; then
        echo "making the Wine prefix $prefix" >&2
        wineboot --init >/dev/null 2>&1
        # Wine has no Times New Roman; Liberation Serif has its metrics.
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' \
            /d 'Liberation Serif' /f >/dev/null 2>&1
        # With no window manager on the display, a managed window waits two seconds for one
        # whenever it is hidden or destroyed.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        wineserver --wait
        touch "$prefix/.zantovel-ready"
    fi
) 9>"$prefix.lock"

(
    flock 9
    if ! display_alive; then
        # The display outlives this script and the test run that started it.
        start_xvfb 1024x768 detached
        echo "${xvfb_display#:} $xvfb_pid" >"$display_file"
    fi
) 9>"$prefix.lock"
display_alive || { echo "no virtual display for Wine" >&2; exit 1; }
export DISPLAY=":$number"

# ZANTOVEL_WINE_DPI starts the program with Wine's screen at that density, and puts 96 back
# after; programs started meanwhile see it too.
if [[ -n "${ZANTOVEL_WINE_DPI:-}" ]]; then
    set_dpi() {
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    }
    set_dpi "$ZANTOVEL_WINE_DPI"
    status=0
    wine "$@" || status=$?
    set_dpi 96
    exit "$status"
fi
exec wine "$@"
