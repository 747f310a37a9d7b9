#!/usr/bin/env bash
# Fails unless the Linux program's Debian package holds and needs what it should, and then
# unless GATE, Debian's checker as packaging/lintian-gate.sh runs it, passes what CHANGES lists.
#   packaging/check-debian-package.sh PACKAGE CHANGES GATE
set -euo pipefail
package=$1 changes=$2 gate=$3
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

echo "package: $package"
failed=0
contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
icons=()
mapfile -t sizes < <(sed -n 's/^set(ZANTOVEL_DESKTOP_ICON_SIZES \(.*\))$/\1/p' "$top/cmake/ZantovelIcons.cmake" |
    tr ' ' '\n')
for size in "${sizes[@]}"; do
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
[[ $failed -eq 0 ]] || exit 1
echo "package contents and dependencies: as they should be"
size=$(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/bin/zantovel | wc -c)
echo "  /usr/bin/zantovel ($(dpkg-deb -f "$package" Architecture)): $((size / 1024)) KiB"

bash "$gate" "$changes"
