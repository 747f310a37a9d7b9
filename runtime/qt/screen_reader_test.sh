#!/usr/bin/env bash
# Starts the program with Orca, Debian's screen reader, on a virtual X display in a D-Bus session
# of its own, and checks what Orca would say at each Tab (screen_reader_test.py).
#   screen_reader_test.sh ROWS_JSON PROGRAM [ARGUMENT...]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# Debian's Python, where Debian's bindings of the accessibility library are.
python=/usr/bin/python3
for needed in orca openbox dbus-run-session /usr/libexec/at-spi-bus-launcher "$python"; do
    command -v "$needed" >/dev/null ||
        { echo "no $needed here (scripts/packages/test.txt lists what installs it): nothing would read the window"; exit 1; }
done

# shellcheck source=test_support/virtual-display.sh
source "$here/../../test_support/virtual-display.sh"
# Orca follows the focus into a window that a window manager has activated.
start_window_manager
pids+=("$wm_pid")
# Orca's settings, dconf's and the bus's files go to the scratch folder, and what ran there
# is found by it.
mkdir -m 700 "$work/home" "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/config" \
    XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
end_what_ran_here() {
    local environment pid
    for environment in /proc/[0-9]*/environ; do
        if { tr "\0" "\n" <"$environment"; } 2>/dev/null | grep -qxF "HOME=$work/home"; then
            pid=${environment#/proc/}
            pid=${pid%/environ}
            if [[ "$pid" != "$$" ]]; then kill "$pid" 2>/dev/null || true; fi
        fi
    done
    cleanup
}
trap end_what_ran_here EXIT

dbus-run-session -- "$python" "$here/screen_reader_test.py" "$@"
