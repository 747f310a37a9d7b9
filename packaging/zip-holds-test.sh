#!/usr/bin/env bash
# The zip files' contents check on zip files of its own: it passes one that holds every path
# under its folder, and fails one that lacks a path, naming each that it lacks, however near
# another entry comes to it.
#   packaging/zip-holds-test.sh packaging/zip-holds.sh
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

python3 - "$work/example.zip" <<'PYTHON'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    for name in ("example/README.txt", "example/notices/licence.txt", "LICENSE.txt",
                 "other/icon.png"):
        archive.writestr(name, "text\n")
PYTHON
echo "not a zip file" >"$work/broken.zip"

# FOLDER|PATHS|what it lacks: nothing where it passes.
cases=(
    "example|README.txt notices/licence.txt|"
    "example|README.txt notices/copying.txt|example/notices/copying.txt"
    "example|README.txt LICENSE.txt icon.png|example/LICENSE.txt example/icon.png"
    "example|notices/licence notices|example/notices/licence example/notices"
    "other|README.txt|other/README.txt"
)
for row in "${cases[@]}"; do
    IFS='|' read -r folder paths lacking <<<"$row"
    read -ra paths <<<"$paths"
    status=0
    output=$(bash "$check" "$work/example.zip" "$folder" "${paths[@]}") || status=$?
    if [[ -z $lacking && $status -ne 0 ]]; then
        echo "failed example.zip, which holds ${paths[*]} under $folder: $output"
        failed=1
    elif [[ -n $lacking && $status -eq 0 ]]; then
        echo "passed example.zip, which lacks $lacking"
        failed=1
    fi
    for path in $lacking; do
        if ! grep -qxF "example.zip lacks $path" <<<"$output"; then
            echo "did not name $path: $output"
            failed=1
        fi
    done
done
if output=$(bash "$check" "$work/broken.zip" example README.txt 2>&1); then
    echo "passed broken.zip, which is no zip file: $output"
    failed=1
fi
[[ $failed -eq 0 ]] && echo "the zip files' contents check passes what holds every path and names what it lacks"
exit "$failed"
