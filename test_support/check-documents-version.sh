#!/usr/bin/env bash
# Fails where a document names a package's file with another version than the project's:
#   test_support/check-documents-version.sh VERSION DOCUMENT...
set -euo pipefail
version=$1
shift
failed=0
while IFS= read -r found; do
    named=${found##*zantovel[_-]}
    if [[ "$named" != "$version" ]]; then
        echo "${found%%:zantovel*}: names version $named, not $version"
        failed=1
    fi
done < <(grep -HnoE 'zantovel[_-][0-9]+\.[0-9]+(\.[0-9]+)?' "$@")
exit "$failed"
