#!/usr/bin/env bash
# The Debian changelog's top entry, which Debian's tools read for the package's version and
# times, is the project's release: its version and its date.
#   resources/changelog_test.sh CHANGELOG VERSION YYYY-MM-DD
set -euo pipefail
changelog=$1 version=$2 date=$3
top=$(head -n 1 "$changelog")
[[ $top == "zantovel ($version) "* ]] ||
    { echo "the changelog's top entry is not version $version: $top"; exit 1; }
signed=$(grep -m 1 '^ -- ' "$changelog")
day=$(LC_ALL=C date -u -d "$date" '+%a, %d %b %Y')
[[ $signed == *">  $day "* ]] ||
    { echo "the changelog's top entry is not dated $day: $signed"; exit 1; }
echo "the changelog's top entry: $version, $day"
