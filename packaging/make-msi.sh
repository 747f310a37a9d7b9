#!/usr/bin/env bash
# Makes a Windows Installer package of the program with wixl, from resources/windows/zantovel.wxs.
#   packaging/make-msi.sh x86|x64 FOLDER ICON CPACK_CONFIG OUTPUT.msi [VERSION]
# FOLDER is the zip file's folder, unpacked: the package installs the same files, the program
# file stripped, with the read-me, the licence and the notices. ICON is the program's
# zantovel.ico, which the build makes in generated/icons. CPACK_CONFIG is the Windows build's
# CPackConfig.cmake, whose project version the package carries; VERSION, another one in the
# installer's numeric form, is for the upgrade test alone. Signing, when the project has a
# certificate, goes here, on the finished package (osslsigncode sign ... -in OUTPUT.msi).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=$1 folder=$2 icon=$3 cpack_config=$4 output=$5
version=${6:-$(sed -n 's/^set(CPACK_ZANTOVEL_INSTALLER_VERSION "\(.*\)")$/\1/p' "$cpack_config")}
[[ -n "$version" ]] || { echo "no installer version in $cpack_config" >&2; exit 1; }

# wixl takes its files by names relative to the source, so they are gathered beside it.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$top/resources/windows/zantovel.wxs" "$stage/"
cp "$icon" "$stage/zantovel.ico"
cp -R "$folder/." "$stage/"
output=$(realpath -m "$output")

# The codes that Windows Installer tells products and packages apart by are named from what
# they stand for, not drawn at random: a version and architecture is one product, and its files
# one package. With SOURCE_DATE_EPOCH (Debian's convention) every time in the package is the
# sources' too, so that the same sources make the same bytes.
upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' "$stage/zantovel.wxs")
codes=$(cd "$stage" && find . -type f ! -name zantovel.wxs | LC_ALL=C sort |
    python3 -c '
import hashlib, sys, uuid
upgrade, version, arch = (uuid.UUID(sys.argv[1]), sys.argv[2], sys.argv[3])
contents = hashlib.sha256()
for path in sys.stdin.read().split():
    contents.update(path.encode() + b"\0" + open(path, "rb").read())
print(uuid.uuid5(upgrade, f"product {version} {arch}"),
      uuid.uuid5(upgrade, f"package {version} {arch} {contents.hexdigest()}"))
' "$upgrade_code" "$version" "$arch")
read -r product_code package_code <<<"$codes"
at_sources_time=()
if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
    find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    # wixl and msibuild date the package by the clock.
    at_sources_time=(faketime -f "$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')")
fi
(cd "$stage" && TZ=UTC "${at_sources_time[@]}" wixl --arch "$arch" -D Version="$version" \
    -D Arch="$arch" -D ProductCode="$product_code" -o "$output" zantovel.wxs)
# wixl draws the package code at random: the summary takes this one, the rest as wixl wrote it.
summary() { msiinfo suminfo "$output" | sed -n "s/^$1: //p"; }
TZ=UTC "${at_sources_time[@]}" msibuild "$output" -s "$(summary Subject)" "$(summary Author)" \
    "$(summary Template)" "{${package_code^^}}"
