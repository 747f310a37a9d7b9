#!/usr/bin/env bash
# Makes a Windows Installer package of the program with wixl, from resources/windows/zantovel.wxs.
#   scripts/make-msi.sh x86|x64 FOLDER ICON OUTPUT.msi [VERSION]
# FOLDER is the zip file's folder, unpacked: the package installs the same files, the program
# file stripped, with the read-me, the licence and the notices. ICON is the program's
# zantovel.ico, which the build makes in generated/icons.
# VERSION is the installer's numeric form, 1.0.0 by default. Signing, when the project has a
# certificate, goes here, on the finished package (osslsigncode sign ... -in OUTPUT.msi).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=$1 folder=$2 icon=$3 output=$4 version=${5:-1.0.0}

# wixl takes its files by names relative to the source, so they are gathered beside it.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$top/resources/windows/zantovel.wxs" "$stage/"
cp "$icon" "$stage/zantovel.ico"
cp -R "$folder/." "$stage/"
output=$(realpath -m "$output")
(cd "$stage" && wixl --arch "$arch" -D Version="$version" -D Arch="$arch" -o "$output" zantovel.wxs)
