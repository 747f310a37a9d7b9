#!/usr/bin/env bash
# Fails where a document names a package's file with another version than the project's, and
# where none of them names one at all, which would leave nothing checked:
#   test_support/check-documents-version.sh VERSION DOCUMENT...
set -euo pipefail
version=$1
shift
failed=0
names=0
while IFS= read -r found; do
    names=$((names + 1))
    named=${found##*zantovel[_-]}
    if [[ "$named" != "$version" ]]; then
        echo "${found%%:zantovel*}: names version $named, not $version"
        failed=1
    fi
done < <(grep -HnoE 'zantovel[_-][0-9]+\.[0-9]+(\.[0-9]+)?' "$@" || true)
if [[ $names -eq 0 ]]; then
    echo "no document names a package's file: nothing to check"
    exit 1
fi
[[ $failed -eq 0 ]] && echo "$names names of a package's file, each with version $version"
exit "$failed"
