#!/usr/bin/env bash
# Compiles the program file's resource script with the MinGW resource compiler, reads the
# compiled resources back, and checks that the version information and the icon are there.
#   version_resource_test.sh WINDRES SCRIPT FILE_VERSION VERSION_TEXT ICON_FOLDER ICON_SIZES
set -euo pipefail
windres=$1 script=$2 file_version=$3 version_text=$4 icons=$5 icon_sizes=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$windres" --preprocessor=cpp -I "$(dirname "$script")" -I "$icons" "$script" -O res -o "$work/compiled.res"
"$windres" -J res -i "$work/compiled.res" -O rc >"$work/decompiled.rc"

failed=0
expect() {
    if ! grep -qE -- "$1" "$work/decompiled.rc"; then
        echo "not in the compiled resources: $1"
        failed=1
    fi
}
expect "^ *FILEVERSION $file_version\$"
expect "^ *PRODUCTVERSION $file_version\$"
expect '^ *BLOCK "040904B0"$'
expect '^ *VALUE "Translation", 0x409, 1200$'
expect "^ *VALUE \"FileVersion\", \"$version_text\"\$"
expect "^ *VALUE \"ProductVersion\", \"$version_text\"\$"
expect '^ *VALUE "InternalName", "Zantovel"$'
expect '^ *VALUE "OriginalFilename", "Zantovel.exe"$'
expect '^ *VALUE "LegalCopyright", "Copyright \(c\) 2026 the Zantovel developers\. MIT License\."$'
for maker in CompanyName FileDescription ProductName; do
    expect "^ *VALUE \"$maker\", \"[^\"]+\"\$"
done
expect 'RT_GROUP_ICON'
# The manifest: resource 1 of type 24, asking for common controls 6 and declaring per-monitor
# DPI awareness (v2, then v1), with system-aware for the Windows that read only dpiAware.
expect '^1 24 /\* RT_MANIFEST \*/'
# Its own version is the file version, in four parts, as Windows requires (Wine takes fewer).
dotted=${file_version//, /.}
expect "<assemblyIdentity type=\"\"win32\"\" name=\"\"Zantovel\"\" version=\"\"${dotted//./\\.}\"\""
expect 'name=""Microsoft.Windows.Common-Controls"" version=""6\.0\.0\.0""'
expect '>PerMonitorV2,PerMonitor</dpiAwareness>'
expect '>true/pm</dpiAware>'
# Each picture at its size, in the group's order: width and height in octal, 256 colours
# each; the 256 x 256 one, whose size is written 0, a PNG of 32 bits a pixel.
pictures=$(grep -A 20 'RT_GROUP_ICON' "$work/decompiled.rc" | sed -n 's/^ *"\\\([0-7]*\)\\\([0-7]*\)\\000\\000", 1, \([0-9]*\),.*/\1 \2 \3/p')
expected=$(for size in $icon_sizes; do
    if ((size >= 256)); then echo "000 000 32"; else printf '%03o %03o 8\n' "$size" "$size"; fi
done)
if [[ "$pictures" != "$expected" ]]; then
    echo "the icon's pictures (width, height in octal, bits) are not the expected ones:"
    diff <(echo "$expected") <(echo "$pictures") || true
    failed=1
fi
[[ $failed -eq 0 ]] && echo "version information, icon and manifest: all there"
exit "$failed"
