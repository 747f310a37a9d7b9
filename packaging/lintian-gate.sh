#!/usr/bin/env bash
# Debian's own checker as the packages' gate: any error or warning fails them. Its notes on
# running as root are noise.
#   packaging/lintian-gate.sh CHANGES_OR_DEB
set -euo pipefail
lintian --fail-on error,warning --display-info "$1" 2>&1 |
    { grep -v 'running with root privileges' || true; }
echo "lintian on $(basename "$1"): no errors or warnings"
