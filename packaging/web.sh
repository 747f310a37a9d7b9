#!/usr/bin/env bash
# The web page's packages, checked for what each holds and how large the page is, and gathered
# in build/packages:
#   packaging/web.sh
set -euo pipefail
# shellcheck source=packaging/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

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
    python3 "$top/packaging/make-zip.py" "$staging" "$build_web/$name.zip" "$SOURCE_DATE_EPOCH"
    python3 "$top/packaging/make-zip.py" "$site" "$build_web/$name-server.zip" "$SOURCE_DATE_EPOCH"
    echo "package: $build_web/$name.zip"
    echo "package: $build_web/$name-server.zip"
    local notices=(LICENSE.txt notices/emscripten-libc-and-libc++.txt notices/fast_float.txt
        notices/pako.txt)
    local served=(index.html manifest.webmanifest service-worker.js icons/zantovel-192.png
        icons/zantovel-512.png icons/zantovel-maskable-512.png "${notices[@]}")
    local failed=0
    bash "$top/packaging/zip-holds.sh" "$build_web/$name.zip" "$name" zantovel.html "${notices[@]}" \
        "${served[@]/#/zantovel/}" || failed=1
    bash "$top/packaging/zip-holds.sh" "$build_web/$name-server.zip" zantovel "${served[@]}" || failed=1
    [[ $failed -eq 0 ]] || return 1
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

web_zip
