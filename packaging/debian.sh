#!/usr/bin/env bash
# The Linux program's Debian packages, from debian/, checked for what each holds and needs and by
# lintian, and gathered in build/packages:
#   packaging/debian.sh          every architecture's, by sbuild in a clean chroot: this
#                                machine's with the tests, arm64 and armhf cross-built, each
#                                with its debug symbols, and the source package
#   packaging/debian.sh --here   this machine's alone, by dpkg-buildpackage, as a user builds it
set -euo pipefail
# shellcheck source=packaging/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The Linux program's Debian packages, built from debian/ by Debian's own tools in a copy of
# the sources as git has them (with the working tree's changes): dpkg-buildpackage here, for
# this machine's architecture, or sbuild in a clean chroot for every architecture, as Debian's
# build daemons build them, the ARM ones cross-built. Every time they hold is their
# changelog's, which dpkg-buildpackage takes when SOURCE_DATE_EPOCH is not set.
debian_build="$top/build/debian"

debian_sources() { # FOLDER
    local folder=$1
    rm -rf "$folder"
    mkdir -p "$folder"
    if git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$top" ls-files -z --cached --others --exclude-standard |
            (cd "$top" && while IFS= read -r -d '' file; do
                [[ -e "$file" ]] && printf '%s\0' "$file"
            done | xargs -0r cp -a --parents -t "$folder")
    else
        tar -C "$top" --exclude=./build --exclude=node_modules -cf - . | tar -C "$folder" -xf -
    fi
}

# This machine's architecture, by dpkg-buildpackage, the tests left out: the test command
# runs them, and this build checks only that the same sources make the same package.
debian_package_here() {
    local sources="$debian_build/here/zantovel-$debian_version"
    debian_sources "$sources"
    if ! (cd "$sources" && dpkg-checkbuilddeps -Pnocheck 2>/dev/null); then
        local as_root=()
        [[ $(id -u) -ne 0 ]] && as_root=(sudo)
        (cd "$sources" && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get build-dep -y -q -Pnocheck ./)
    fi
    (cd "$sources" && env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
        dpkg-buildpackage -us -uc -b -Pnocheck) >"$debian_build/here/build.log" 2>&1 ||
        { tail -n 40 "$debian_build/here/build.log"; return 1; }
    local package
    package="$debian_build/here/zantovel_${debian_version}_$(dpkg --print-architecture)"
    check_debian_package "$package.deb" "$package.changes"
    gather "$package.deb"
}

# sbuild's unshare mode maps the user's ids onto a range of subordinate ones, which a fresh
# machine has none of for root.
subordinate_ids() {
    local user file
    user=$(id -un)
    for file in /etc/subuid /etc/subgid; do
        grep -q "^$user:" "$file" 2>/dev/null && continue
        if [[ $(id -u) -ne 0 ]]; then
            echo "sbuild needs subordinate ids for $user in $file (a line such as $user:100000:65536)"
            return 1
        fi
        echo "adding root:100000:65536 to $file: the subordinate ids that sbuild's unshare mode needs"
        echo "root:100000:65536" >>"$file"
    done
}

# A minimal build system as Debian's build daemons have it, from this machine's own package
# sources, made once into build/debian and used afresh by each build.
build_chroot="$debian_build/bookworm.tar"
make_build_chroot() {
    [[ -s "$build_chroot" ]] && return 0
    mkdir -p "$debian_build"
    local apt_sources=()
    mapfile -t apt_sources < <(ls /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null)
    mmdebstrap --quiet --variant=buildd --include=ca-certificates bookworm \
        "$build_chroot.part.tar" "${apt_sources[@]}" || return 1
    mv "$build_chroot.part.tar" "$build_chroot"
}

# Every architecture's packages, each from the same source package in a chroot of its own, at
# once. The native build also makes the source package and runs the tests.
debian_packages_in_chroot() {
    subordinate_ids
    make_build_chroot
    local sources="$debian_build/zantovel-$debian_version" architecture
    debian_sources "$sources"
    (cd "$debian_build" && dpkg-source --build "zantovel-$debian_version" >/dev/null)
    local dsc="$debian_build/zantovel_$debian_version.dsc"
    local architectures=("$(dpkg --print-architecture)" arm64 armhf) builds=()
    for architecture in "${architectures[@]}"; do
        local folder="$debian_build/$architecture" options=(--source)
        rm -rf "$folder"
        mkdir -p "$folder"
        # Cross builds take the cross and nocheck profiles, and leave the tests out.
        local build_options
        build_options="parallel=$(nproc)"
        if [[ $architecture != "$(dpkg --print-architecture)" ]]; then
            options=(--host="$architecture")
            build_options+=" nocheck"
        fi
        (cd "$folder" && env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS="$build_options" \
            sbuild --chroot-mode=unshare --chroot="$build_chroot" --dist=bookworm --nolog \
            --no-run-lintian --no-run-piuparts --no-run-autopkgtest "${options[@]}" "$dsc" \
            >build.log 2>&1) &
        builds+=($!)
    done
    local index failed=0
    for index in "${!architectures[@]}"; do
        architecture=${architectures[$index]}
        if ! wait "${builds[$index]}"; then
            tail -n 40 "$debian_build/$architecture/build.log"
            echo "sbuild failed for $architecture: $debian_build/$architecture/build.log"
            failed=1
        fi
    done
    [[ $failed -eq 0 ]] || return 1
    for architecture in "${architectures[@]}"; do
        local package="$debian_build/$architecture/zantovel_${debian_version}_$architecture"
        check_debian_package "$package.deb" "$package.changes"
        gather "$package.deb" "$debian_build/$architecture/zantovel-dbgsym_${debian_version}_$architecture.deb"
    done
    gather "$dsc" "$debian_build/zantovel_$debian_version.tar.xz"
}

# What the package holds and needs, then Debian's checker on what CHANGES lists.
check_debian_package() { # PACKAGE CHANGES
    bash "$top/packaging/check-debian-package.sh" "$1" "$2" "$top/packaging/lintian-gate.sh"
}

# The checker is trusted once it has shown that it fails a package with warnings.
bash "$top/packaging/lintian-gate-test.sh" "$top/packaging/lintian-gate.sh"
if [[ "${1:-}" == --here ]]; then
    debian_package_here
else
    debian_packages_in_chroot
    echo "Debian packages: as they should be"
fi
