#!/usr/bin/env bash
# The size check on a repository of its own: it passes small files and fails, naming it, on
# one just over the limit, tracked but not yet committed.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git -C "$work" init -q
head -c 262144 /dev/zero >"$work/at-the-limit.bin"
echo "int main() {}" >"$work/main.cpp"
git -C "$work" add .
bash "$check" "$work" >/dev/null || { echo "failed on files within the limit"; exit 1; }

head -c 262145 /dev/zero >"$work/package.deb"
git -C "$work" add package.deb
if output=$(bash "$check" "$work"); then
    echo "passed a tracked file over the limit"
    exit 1
fi
grep -q 'package.deb' <<<"$output" || { echo "did not name the file: $output"; exit 1; }
echo "the size check passes small files and names the large one"
