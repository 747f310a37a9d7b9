#!/usr/bin/env bash
# Builds every package and checks what each holds and needs: the Debian packages from debian/
# in a clean chroot (this machine's, and arm64 and armhf, cross-built, with their debug symbols
# and their source package), the Windows program's two zip files and two Windows Installer
# packages, and the web page's zip files. The finished packages are gathered in build/packages/,
# with their SHA256SUMS. Each is made from the sources alone: the same commit gives the same
# bytes, wherever and whenever it is built.
#   scripts/package.sh                   every package
#   scripts/package.sh --clean-system    also installs each Debian package into a fresh, minimal
#                                        Debian 12 system and starts it there, the ARM ones under
#                                        the emulator (root; reaches the package archive)
#   scripts/package.sh --reproducible    builds the Debian package and the page (with its folder
#                                        for a web server) twice, from two clones at two times,
#                                        and fails unless they are the same and hold their
#                                        sources' times
#   scripts/package.sh --deb-and-page    only those two, as --reproducible builds them
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-all}
cd "$top"

lists=(run.txt package.txt web.txt)
[[ $mode == all || $mode == --clean-system ]] && lists+=(windows.txt arm.txt)
arm_packages=()
"$top/scripts/install-packages.sh" "${lists[@]/#/$top/scripts/packages/}"

# The time of the sources' last change stands for every time that the zip files, the Windows
# Installer packages and the page hold (Debian's SOURCE_DATE_EPOCH): the commit's, or outside
# git the changelog's. The Debian packages take their changelog's.
changelog_time() { # SOURCES
    date -d "$(dpkg-parsechangelog -l "$1/debian/changelog" -S Date)" +%s
}
sources_time() { # SOURCES
    git -C "$1" log -1 --format=%ct 2>/dev/null || changelog_time "$1"
}
debian_version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)

if [[ $mode == --reproducible ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for build in first second; do
        git clone --quiet --no-hardlinks "$top" "$work/$build"
        # The working tree's own changes too, so that what is checked is what is here.
        git -C "$top" diff --binary HEAD | git -C "$work/$build" apply --allow-empty
        git -C "$top" ls-files --others --exclude-standard -z |
            (cd "$top" && xargs -0r cp --parents -t "$work/$build")
        echo "=== building in $work/$build"
        # As a user builds, with no time given: each build finds its own from the sources.
        env -u SOURCE_DATE_EPOCH bash "$work/$build/scripts/package.sh" --deb-and-page \
            >"$work/$build.log" 2>&1 || { tail -n 30 "$work/$build.log"; exit 1; }
        sleep 1 # a second build at another time
    done
    failed=0
    version=$(<"$work/first/build/package-web/generated/version.txt")
    deb="zantovel_${debian_version}_$(dpkg --print-architecture).deb"
    for package in "$deb" zantovel.html "zantovel-$version-web.zip" \
        "zantovel-$version-web-server.zip"; do
        if cmp -s "$work/first/build/packages/$package" "$work/second/build/packages/$package"; then
            echo "the same, built twice: $package"
        else
            echo "DIFFERENT, built twice: $package"
            failed=1
        fi
    done
    # The times they hold are their sources', not the clock's.
    python3 "$top/scripts/check-package-times.py" "$work/first/build/packages/$deb" \
        "$(changelog_time "$work/first")" || failed=1
    for package in "zantovel-$version-web.zip" "zantovel-$version-web-server.zip"; do
        python3 "$top/scripts/check-package-times.py" "$work/first/build/packages/$package" \
            "$(sources_time "$work/first")" || failed=1
    done
    [[ $failed -eq 0 ]] && echo "the times they hold: their sources'"
    exit "$failed"
fi

[[ -n "${SOURCE_DATE_EPOCH:-}" ]] || SOURCE_DATE_EPOCH=$(sources_time "$top")
export SOURCE_DATE_EPOCH

gathered="$top/build/packages"
rm -rf "$gathered"
mkdir -p "$gathered"
gather() { cp "$@" "$gathered/"; }

# The paths of the sources and of the build do not go into what is built.
path_flags() { # BUILD
    echo "-ffile-prefix-map=$top=. -ffile-prefix-map=$1=build"
}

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
    package="$debian_build/here/zantovel_${debian_version}_$(dpkg --print-architecture).deb"
    check_debian_package "$debian_build/here/zantovel_${debian_version}_$(dpkg --print-architecture).changes"
    gather "$package"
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
        package="$debian_build/$architecture/zantovel_${debian_version}_$architecture.deb"
        check_debian_package "$debian_build/$architecture/zantovel_${debian_version}_$architecture.changes"
        gather "$package" "$debian_build/$architecture/zantovel-dbgsym_${debian_version}_$architecture.deb"
        [[ $architecture == "$(dpkg --print-architecture)" ]] && native_package=$package ||
            arm_packages+=("$package")
    done
    gather "$dsc" "$debian_build/zantovel_$debian_version.tar.xz"
}

# What $package holds and needs; then Debian's checker on what CHANGES lists.
check_debian_package() { # CHANGES
    local changes=$1 failed=0 contents icons=() size path depends dependency
    echo "package: $package"
    contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
    for size in $(sed -n 's/^set(ZANTOVEL_DESKTOP_ICON_SIZES \(.*\))$/\1/p' "$top/cmake/ZantovelIcons.cmake"); do
        icons+=("./usr/share/icons/hicolor/${size}x${size}/apps/com.example.Zantovel.png")
    done
    [[ ${#icons[@]} -gt 0 ]] || { echo "the icon sizes were not found in cmake/ZantovelIcons.cmake"; exit 1; }
    for path in ./usr/bin/zantovel "${icons[@]}" \
        ./usr/share/applications/com.example.Zantovel.desktop \
        ./usr/share/doc/zantovel/changelog.gz \
        ./usr/share/doc/zantovel/copyright \
        ./usr/share/man/man1/zantovel.1.gz \
        ./usr/share/metainfo/com.example.Zantovel.metainfo.xml; do
        if ! grep -qxF "$path" <<<"$contents"; then
            echo "the package lacks $path"
            failed=1
        fi
    done
    depends=$(dpkg-deb -f "$package" Depends)
    for dependency in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
        if ! grep -qE "(^|, )$dependency( |,|$)" <<<"$depends"; then
            echo "the package does not depend on $dependency: $depends"
            failed=1
        fi
    done
    [[ $failed -eq 0 ]] || return 1
    echo "package contents and dependencies: as they should be"
    local size
    size=$(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/bin/zantovel | wc -c)
    echo "  /usr/bin/zantovel ($(dpkg-deb -f "$package" Architecture)): $((size / 1024)) KiB"

    # Debian's own checker: any error or warning fails the packages. Its notes on root are noise.
    lintian --fail-on error,warning --display-info "$changes" 2>&1 |
        { grep -v 'running with root privileges' || true; }
    echo "lintian on $(basename "$changes"): no errors or warnings"
}

# The Windows program: what the zip file holds, what the program file imports, how large it is.
windows_zip() {
    local arch=$1 name=$2 triple=$3
    local build_windows="$top/build/package-windows-$arch"
    cmake -S "$top" -B "$build_windows" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_CXX_FLAGS="$(path_flags "$build_windows")" \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-mingw-$arch.cmake" >/dev/null
    cmake --build "$build_windows" --parallel "$(nproc)"
    rm -f "$build_windows"/*.zip
    (cd "$build_windows" && cpack -G ZIP >/dev/null)
    local version
    version=$(<"$build_windows/generated/version.txt")
    local zip="$build_windows/zantovel-$version-windows-$name.zip"
    [[ -f "$zip" ]] || { echo "no $zip"; return 1; }
    echo "package: $zip"

    local folder="zantovel-$version-windows-$name" failed=0 entries
    entries=$(unzip -Z1 "$zip")
    for path in Zantovel.exe README.txt LICENSE.txt notices/mingw-w64-runtime-and-winpthreads.txt \
        notices/gcc-runtime-libraries.txt notices/fast_float.txt; do
        if ! grep -qxF "$folder/$path" <<<"$entries"; then
            echo "the zip file lacks $path"
            failed=1
        fi
    done
    local unpacked
    unpacked=$(mktemp -d)
    unzip -q "$zip" -d "$unpacked"
    # Packed again, so that it holds nothing of when and where it was built.
    python3 "$top/scripts/make-zip.py" "$unpacked/$folder" "$zip" "$SOURCE_DATE_EPOCH"
    local program="$unpacked/$folder/Zantovel.exe"
    # Nothing but what comes with every Windows.
    local imports
    imports=$("$triple-objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
    while read -r dll; do
        case "${dll,,}" in
        kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | ole32.dll | oleaut32.dll | \
            advapi32.dll | msvcrt.dll) ;;
        *)
            echo "Zantovel.exe imports $dll, which Windows does not bring"
            failed=1
            ;;
        esac
    done <<<"$imports"
    local size
    size=$(stat -c %s "$program")
    if ((size > 512 * 1024)); then
        echo "Zantovel.exe is $size bytes, over 512 KiB"
        failed=1
    fi
    echo "  Zantovel.exe ($name): $((size / 1024)) KiB, imports $(tr '\n' ' ' <<<"$imports")"

    # The Windows Installer package of the zip's own files, for deployment; its program file is
    # the zip's, stripped.
    local msi="$build_windows/zantovel-$version-windows-$name.msi"
    # wixl's notes go to a log, shown when it fails.
    bash "$top/scripts/make-msi.sh" "$name" "$unpacked/$folder" \
        "$build_windows/generated/icons/zantovel.ico" "$build_windows/CPackConfig.cmake" "$msi" \
        2>"$build_windows/make-msi.log" ||
        { cat "$build_windows/make-msi.log"; return 1; }
    [[ -s "$msi" ]] || { echo "no $msi"; return 1; }
    echo "package: $msi"
    local extracted
    extracted=$(mktemp -d)
    msiextract -C "$extracted" "$msi" >/dev/null
    local installed
    installed=$(find "$extracted" -name Zantovel.exe)
    if ! cmp -s "$program" "$installed"; then
        echo "the .msi's Zantovel.exe is not the zip's"
        failed=1
    fi
    rm -rf "$unpacked" "$extracted"
    [[ $failed -eq 0 ]] && gather "$zip" "$msi"
    return "$failed"
}

# The web page: one file that opens anywhere, and the folder for a web server, from which a
# browser installs it as an app, each with the licence and the notices of the toolchain's C and
# C++ libraries, of the number reader and of the decompressor, which it holds. The web zip file
# holds both; the folder has a zip file of its own too.
licences() { # FOLDER BUILD
    mkdir -p "$1/notices"
    cp "$top/LICENSE" "$1/LICENSE.txt"
    cp /usr/share/doc/emscripten/copyright "$1/notices/emscripten-libc-and-libc++.txt"
    cp /usr/share/doc/libfast-float-dev/copyright "$1/notices/fast_float.txt"
    cp "$(sed -n 's/^ZANTOVEL_PAKO_LICENCE:FILEPATH=//p' "$2/CMakeCache.txt")" "$1/notices/pako.txt"
}

# Fails unless the zip file holds each of the paths, under FOLDER.
zip_holds() { # ZIP FOLDER PATH...
    local zip=$1 folder=$2 entries path failed=0
    shift 2
    entries=$(unzip -Z1 "$zip")
    for path in "$@"; do
        if ! grep -qxF "$folder/$path" <<<"$entries"; then
            echo "$(basename "$zip") lacks $folder/$path"
            failed=1
        fi
    done
    return "$failed"
}

web_zip() {
    local build_web="$top/build/package-web" name
    NODE_PATH=/usr/share/nodejs cmake -S "$top" -B "$build_web" -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DBUILD_TESTING=OFF -DZANTOVEL_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$(path_flags "$build_web")" \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake >/dev/null
    name="zantovel-$(<"$build_web/generated/version.txt")-web"
    NODE_PATH=/usr/share/nodejs cmake --build "$build_web" --parallel "$(nproc)"
    local staging="$build_web/$name" site="$build_web/site/zantovel"
    rm -rf "$staging" "$build_web/site" "$build_web/$name.zip" "$build_web/$name-server.zip"
    mkdir -p "$staging" "$site"
    cp "$build_web/zantovel.html" "$staging/"
    licences "$staging" "$build_web"
    cp -a "$build_web/zantovel-server/." "$site/"
    licences "$site" "$build_web"
    cp -a "$site" "$staging/zantovel"
    python3 "$top/scripts/make-zip.py" "$staging" "$build_web/$name.zip" "$SOURCE_DATE_EPOCH"
    python3 "$top/scripts/make-zip.py" "$site" "$build_web/$name-server.zip" "$SOURCE_DATE_EPOCH"
    echo "package: $build_web/$name.zip"
    echo "package: $build_web/$name-server.zip"
    local notices=(LICENSE.txt notices/emscripten-libc-and-libc++.txt notices/fast_float.txt
        notices/pako.txt)
    local served=(index.html manifest.webmanifest service-worker.js icons/zantovel-192.png
        icons/zantovel-512.png icons/zantovel-maskable-512.png "${notices[@]}")
    zip_holds "$build_web/$name.zip" "$name" zantovel.html "${notices[@]}" "${served[@]/#/zantovel/}"
    zip_holds "$build_web/$name-server.zip" zantovel "${served[@]}"
    local page size
    for page in "$staging/zantovel.html" "$site/index.html"; do
        size=$(stat -c %s "$page")
        if ((size > 256 * 1024)); then
            echo "$page is $size bytes, over 256 KiB"
            return 1
        fi
        echo "  ${page#"$build_web/"}: $((size / 1024)) KiB"
    done
    gather "$build_web/$name.zip" "$build_web/$name-server.zip" "$staging/zantovel.html"
}

if [[ $mode == --deb-and-page ]]; then
    debian_package_here
else
    debian_packages_in_chroot
    package=$native_package
    echo "Debian packages: as they should be"
    windows_zip i686 x86 i686-w64-mingw32
    windows_zip x86_64 x64 x86_64-w64-mingw32
    echo "zip files and Windows Installer packages: as they should be"
fi
web_zip
(cd "$gathered" && sha256sum -- * >SHA256SUMS)
echo "the packages, in $gathered:"
sed 's/^/  /' "$gathered/SHA256SUMS"

[[ $mode == --clean-system ]] || exit 0

source "$top/scripts/clean-system.sh"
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
