#!/usr/bin/env bash
# The Windows program's zip file and Windows Installer package for one architecture, checked for
# what each holds and what the program file imports, and gathered in build/packages:
#   packaging/windows.sh i686|x86_64
set -euo pipefail
# shellcheck source=packaging/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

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

    local folder="zantovel-$version-windows-$name" failed=0
    bash "$top/packaging/zip-holds.sh" "$zip" "$folder" Zantovel.exe README.txt LICENSE.txt \
        notices/mingw-w64-runtime-and-winpthreads.txt notices/gcc-runtime-libraries.txt \
        notices/fast_float.txt || failed=1
    local unpacked
    unpacked=$(mktemp -d)
    unzip -q "$zip" -d "$unpacked"
    # Packed again, so that it holds nothing of when and where it was built.
    python3 "$top/packaging/make-zip.py" "$unpacked/$folder" "$zip" "$SOURCE_DATE_EPOCH"
    local program="$unpacked/$folder/Zantovel.exe"
    # Nothing but what comes with every Windows.
    local imports
    imports=$("$triple-objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
    while read -r dll; do
        case "${dll,,}" in
        kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | imm32.dll | ole32.dll | \
            oleaut32.dll | advapi32.dll | msvcrt.dll) ;;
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
    bash "$top/packaging/make-msi.sh" "$name" "$unpacked/$folder" \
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

case "${1:-}" in
i686) windows_zip i686 x86 i686-w64-mingw32 ;;
x86_64) windows_zip x86_64 x64 x86_64-w64-mingw32 ;;
*) echo "usage: packaging/windows.sh i686|x86_64" >&2; exit 2 ;;
esac
