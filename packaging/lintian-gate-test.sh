#!/usr/bin/env bash
# The lintian gate on a package of its own, which draws warnings and no error: the gate must
# fail it, and show the warnings.
#   packaging/lintian-gate-test.sh packaging/lintian-gate.sh
set -euo pipefail
gate=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

root="$work/example"
mkdir -p "$root/DEBIAN" "$root/usr/share/doc/example"
cat >"$root/DEBIAN/control" <<'CONTROL'
Package: example
Version: 1.0-1
Architecture: all
Maintainer: Some One <someone@example.com>
Section: misc
Priority: optional
Description: an example of a package
 This package shows what a package holds, and nothing more than that.
CONTROL
printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: example\n\nFiles: *\nCopyright: 2026 Some One\nLicense: MIT\n Permission is hereby granted.\n' \
    >"$root/usr/share/doc/example/copyright"
printf 'example (1.0-1) unstable; urgency=medium\n\n  * Initial release.\n\n -- Some One <someone@example.com>  Fri, 18 Dec 2026 12:00:00 +0000\n' |
    gzip -9n >"$root/usr/share/doc/example/changelog.Debian.gz"
dpkg-deb --root-owner-group --build "$root" "$work/example.deb" >/dev/null

# An empty package whose synopsis starts with an article: warnings, and no error.
if output=$(bash "$gate" "$work/example.deb"); then
    echo "the lintian gate passed a package with warnings:"
    echo "$output"
    exit 1
fi
if ! grep -q '^W: example: empty-binary-package' <<<"$output"; then
    echo "the lintian gate failed the package without showing its warnings:"
    echo "$output"
    exit 1
fi
echo "the lintian gate fails a package with warnings, and shows them"
