#!/usr/bin/env bash
# Compiles the program file's resource script with the MinGW resource compiler, reads the
# compiled resources back, and checks that the version information and the icon are there.
# The file version is the project's MAJOR.MINOR.PATCH and a 0, however many parts the project
# gives.
#   version_resource_test.sh WINDRES SCRIPT PROJECT_VERSION VERSION_TEXT ICON_FOLDER ICON_SIZES
set -euo pipefail
windres=$1 script=$2 project_version=$3 version_text=$4 icons=$5 icon_sizes=$6
IFS=. read -r major minor patch _ <<<"$project_version"
file_version="$major.${minor:-0}.${patch:-0}.0"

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
# windres writes the version back as "1, 0, 0, 0".
expect "^ *FILEVERSION ${file_version//./, }\$"
expect "^ *PRODUCTVERSION ${file_version//./, }\$"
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
# Its own version is the file version, in four parts of 16 bits, as Windows requires (Wine
# takes fewer).
manifest_version=$(sed -n 's/.*<assemblyIdentity type=""win32"" name=""Zantovel"" version=""\([^"]*\)"".*/\1/p' \
    "$work/decompiled.rc")
if ! [[ $manifest_version =~ ^[0-9]{1,5}(\.[0-9]{1,5}){3}$ ]]; then
    echo "the manifest's version is not four numbers: \"$manifest_version\""
    failed=1
elif [[ $manifest_version != "$file_version" ]]; then
    echo "the manifest's version is $manifest_version, not the project's in four parts, $file_version"
    failed=1
else
    IFS=. read -ra parts <<<"$manifest_version"
    for part in "${parts[@]}"; do
        if ((10#$part > 65535)); then
            echo "the manifest's version $manifest_version has a part over 65535"
            failed=1
        fi
    done
fi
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
