#!/usr/bin/env bash
# The Debian package's check on packages of its own, with gates that stand for lintian: a
# package that holds and needs all it should passes a gate that passes it, and fails where the
# gate fails, where it lacks a file or where it does not depend on a package, naming which.
#   packaging/check-debian-package-test.sh packaging/check-debian-package.sh "DESKTOP_ICON_SIZES"
set -euo pipefail
check=$1 icon_sizes=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
depends="libc6 (>= 2.34), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), fonts-liberation2"

# The program's package as it should be, but for the DEPENDS it gives and the file it leaves out.
package() { # NAME DEPENDS [LEFT_OUT]
    local root="$work/$1" size path
    local paths=(usr/bin/zantovel usr/share/applications/com.example.Zantovel.desktop
        usr/share/doc/zantovel/changelog.gz usr/share/doc/zantovel/copyright
        usr/share/man/man1/zantovel.1.gz usr/share/metainfo/com.example.Zantovel.metainfo.xml)
    for size in $icon_sizes; do
        paths+=("usr/share/icons/hicolor/${size}x${size}/apps/com.example.Zantovel.png")
    done
    mkdir -p "$root/DEBIAN"
    printf 'Package: zantovel\nVersion: 1.00\nArchitecture: amd64\nMaintainer: A <a@example.com>\nDepends: %s\nDescription: example\n' \
        "$2" >"$root/DEBIAN/control"
    for path in "${paths[@]}"; do
        [[ $path == "${3:-}" ]] && continue
        mkdir -p "$(dirname "$root/$path")"
        echo contents >"$root/$path"
    done
    dpkg-deb --root-owner-group --build "$root" "$root.deb" >/dev/null
    echo "$root.deb"
}

# Gates that pass what the check gives them, the CHANGES file, and fail it, as lintian does.
echo "changes" >"$work/example.changes"
cat >"$work/passing-gate.sh" <<GATE
[[ \$1 == "$work/example.changes" ]] || { echo "given \$1, not the changes"; exit 1; }
GATE
printf 'echo "E: zantovel: an error"\nexit 1\n' >"$work/failing-gate.sh"

largest_icon=$(tr ' ' '\n' <<<"$icon_sizes" | sort -n | tail -1)
largest_icon="usr/share/icons/hicolor/${largest_icon}x${largest_icon}/apps/com.example.Zantovel.png"
# NAME|DEPENDS|LEFT OUT|GATE|what the check must show where it fails: nothing where it passes.
cases=(
    "whole|$depends||passing|"
    "linted-out|$depends||failing|E: zantovel: an error"
    "no-manual|$depends|usr/share/man/man1/zantovel.1.gz|passing|the package lacks ./usr/share/man/man1/zantovel.1.gz"
    "no-largest-icon|$depends|$largest_icon|passing|the package lacks ./$largest_icon"
    "old-fonts|${depends/fonts-liberation2/fonts-liberation}||passing|the package does not depend on fonts-liberation2"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name depends_given left_out gate shown <<<"$row"
    status=0
    output=$(bash "$check" "$(package "$name" "$depends_given" "$left_out")" "$work/example.changes" \
        "$work/$gate-gate.sh" 2>&1) || status=$?
    if [[ -z $shown && $status -ne 0 ]]; then
        echo "failed $name, which holds and needs all it should: $output"
        failed=1
    elif [[ -n $shown && $status -eq 0 ]]; then
        echo "passed $name, which it should fail with: $shown"
        failed=1
    elif [[ -n $shown ]] && ! grep -qF -- "$shown" <<<"$output"; then
        echo "failed $name without showing: $shown"
        echo "$output"
        failed=1
    fi
done
[[ $failed -eq 0 ]] && echo "the Debian package's check fails a package that lacks a file, a dependency or its gate, and names which"
exit "$failed"
