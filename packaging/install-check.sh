#!/usr/bin/env bash
# Installs each Debian package from build/packages into a fresh, minimal Debian 12 system and
# starts it there, the ARM ones under the emulator: apt-get must find every dependency by
# itself. As root; reaches the package archive.
#   packaging/install-check.sh
set -euo pipefail
# shellcheck source=packaging/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=packaging/clean-system.sh
source "$top/packaging/clean-system.sh"

native=$(dpkg --print-architecture)
package="$gathered/zantovel_${debian_version}_$native.deb"
arm_packages=("$gathered/zantovel_${debian_version}_arm64.deb"
    "$gathered/zantovel_${debian_version}_armhf.deb")
root=$(mktemp -d)
trap 'clean_system_remove "$root"' EXIT
fresh_system() {
    clean_system_remove "$root"
    clean_system_make "$root"
    clean_system_mount "$root"
}
# Installs the packages with apt-get, which must find every dependency by itself.
install_there() { # PACKAGE [OTHER...]
    local package=$1
    shift
    cp "$package" "$root/tmp/"
    clean_system_run "$root" apt-get update -q
    clean_system_run "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@" \
        "/tmp/$(basename "$package")"
}

fresh_system
install_there "$package"
# The program runs until its window is closed; still running after a few seconds is a start.
status=0
clean_system_run "$root" env QT_QPA_PLATFORM=offscreen timeout 5 zantovel || status=$?
if [[ $status -ne 124 ]]; then
    echo "the installed program did not keep running: exit status $status"
    exit 1
fi
echo "installed on a clean Debian 12 system, and the program starts"

# Each ARM package into a fresh system of its own, its architecture added; the installed
# program started under the emulator, on a virtual display, until its window appears.
for package in "${arm_packages[@]}"; do
    architecture=$(dpkg-deb -f "$package" Architecture)
    emulator=qemu-aarch64-static
    [[ $architecture == armhf ]] && emulator=qemu-arm-static
    fresh_system
    clean_system_run "$root" dpkg --add-architecture "$architecture"
    install_there "$package" --no-install-recommends qemu-user-static xvfb xauth x11-utils
    # -noreset: the server would reset as each probe leaves, refusing a program that connects
    # meanwhile.
    clean_system_run "$root" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh -c "
        $emulator /usr/bin/zantovel >/tmp/zantovel.log 2>&1 &
        for _ in \$(seq 240); do
            if xwininfo -root -tree 2>/dev/null | grep -q ' Zantovel\"'; then
                kill \$! && exit 0
            fi
            kill -0 \$! 2>/dev/null || break
            sleep 0.5
        done
        cat /tmp/zantovel.log
        exit 1" || { echo "the installed $architecture program's window did not appear"; exit 1; }
    echo "installed on a clean Debian 12 system with $architecture added, and its window appears"
done
