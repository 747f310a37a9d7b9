#!/usr/bin/env bash
# Builds every package and checks what each holds and needs: the Debian packages from debian/
# in a clean chroot (this machine's, and arm64 and armhf, cross-built, with their debug symbols
# and their source package), the Windows program's two zip files and two Windows Installer
# packages, and the web page's zip files. The finished packages are gathered in build/packages/,
# with their SHA256SUMS. Each is made from the sources alone: the same commit gives the same
# bytes, wherever and whenever it is built. The packaging's parts are in packaging/, one script
# for each kind of package.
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
packaging="$top/packaging"
mode=${1:-all}
cd "$top"

lists=(run.txt package.txt web.txt)
[[ $mode == all || $mode == --clean-system ]] && lists+=(windows.txt arm.txt)
"$top/scripts/install-packages.sh" "${lists[@]/#/$top/scripts/packages/}"

if [[ $mode == --reproducible ]]; then
    exec bash "$packaging/reproducible.sh"
fi

# shellcheck source=packaging/common.sh
source "$packaging/common.sh"
rm -rf "$gathered"
mkdir -p "$gathered"
if [[ $mode == --deb-and-page ]]; then
    bash "$packaging/debian.sh" --here
else
    bash "$packaging/debian.sh"
    bash "$packaging/windows.sh" i686
    bash "$packaging/windows.sh" x86_64
    echo "zip files and Windows Installer packages: as they should be"
fi
bash "$packaging/web.sh"
(cd "$gathered" && sha256sum -- * >SHA256SUMS)
echo "the packages, in $gathered:"
sed 's/^/  /' "$gathered/SHA256SUMS"

if [[ $mode == --clean-system ]]; then
    bash "$packaging/install-check.sh"
fi
