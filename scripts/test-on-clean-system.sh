#!/usr/bin/env bash
# Runs the README's two commands as a new user would: in a fresh, minimal Debian 12 system, on a
# clone of this repository's committed state, so that a missing install step fails here instead
# of on a new machine. The test command must pass; the run command must open the window, here on
# a virtual display. Then installs every package list there and checks that each program the
# scripts call is on the path. As root; CI runs it. KEEP=1 leaves the system in place.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $(id -u) -eq 0 ]] || { echo "$0: needs root, for debootstrap and chroot"; exit 1; }
# shellcheck source=packaging/clean-system.sh
source "$top/packaging/clean-system.sh"

root=$(mktemp -d /var/tmp/zantovel-clean.XXXXXX)
[[ "${KEEP:-}" == 1 ]] || trap 'clean_system_remove "$root"' EXIT
clean_system_make "$root"
clean_system_mount "$root"
git clone --quiet --no-hardlinks "$top" "$root/root/zantovel"

started=$SECONDS
clean_system_run "$root" bash -c 'cd /root/zantovel && scripts/test.sh'
echo "the test command passed on a clean Debian 12 system in $(((SECONDS - started) / 60)) min"

started=$SECONDS
clean_system_run "$root" bash -c '
    source /root/zantovel/test_support/x-display.sh
    start_xvfb 1280x1024 || exit 1
    export DISPLAY=$xvfb_display
    trap "kill $xvfb_pid" EXIT
    (cd /root/zantovel && exec scripts/run.sh) >/tmp/run.log 2>&1 &
    for _ in $(seq 600); do
        if xwininfo -root -tree 2>/dev/null | grep -q " Zantovel\""; then
            kill $! && exit 0
        fi
        kill -0 $! 2>/dev/null || break
        sleep 0.5
    done
    tail -n 20 /tmp/run.log
    exit 1' || { echo "scripts/run.sh did not open the window"; exit 1; }
echo "the run command opened the window on a clean Debian 12 system in $(((SECONDS - started) / 60)) min"

# What the other scripts need beyond the tests: every list, then every program they call.
clean_system_run "$root" bash -c 'cd /root/zantovel && scripts/install-packages.sh scripts/packages/*.txt'
missing=()
while read -r program _; do
    [[ -z "$program" || "$program" == \#* ]] && continue
    clean_system_run "$root" sh -c "command -v '$program'" >/dev/null || missing+=("$program")
done <"$top/scripts/programs.txt"
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "not on the path after every package list is installed: ${missing[*]}"
    exit 1
fi
echo "every program that the scripts call is on the path"
