#!/usr/bin/env bash
# Fails unless the zip file holds each of the paths under FOLDER, the folder that it unpacks
# into, and names each that it lacks.
#   packaging/zip-holds.sh ZIP FOLDER PATH...
set -euo pipefail
zip=$1 folder=$2
shift 2
entries=$(unzip -Z1 "$zip")
failed=0
for path in "$@"; do
    if ! grep -qxF "$folder/$path" <<<"$entries"; then
        echo "$(basename "$zip") lacks $folder/$path"
        failed=1
    fi
done
exit "$failed"
