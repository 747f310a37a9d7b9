#!/usr/bin/env bash
# The documents' version check on documents of its own: one naming the version, which it
# passes; one naming another, and one naming none, which it fails, each with its reason.
#   test_support/check-documents-version-test.sh test_support/check-documents-version.sh
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'sudo apt-get install ./build/packages/zantovel_1.00_amd64.deb' >"$work/right.md"
echo 'unzip zantovel-0.9-web.zip' >"$work/other.md"
echo 'Nothing to install here.' >"$work/none.md"
failed=0
expect() { # WHAT STATUS MESSAGE DOCUMENT...
    local what=$1 status=$2 message=$3 output actual=0
    shift 3
    output=$(bash "$check" 1.00 "$@") || actual=$?
    if [[ $actual -ne $status ]] || ! grep -qF -- "$message" <<<"$output"; then
        echo "$what: exit $actual, \"$output\"; expected exit $status and \"$message\""
        failed=1
    fi
}
expect "the version named" 0 "each with version 1.00" "$work/right.md"
expect "another version named" 1 "other.md:1: names version 0.9, not 1.00" \
    "$work/right.md" "$work/other.md"
expect "no version named" 1 "nothing to check" "$work/none.md"
[[ $failed -eq 0 ]] && echo "the documents' version check passes the version and fails the rest"
exit "$failed"
