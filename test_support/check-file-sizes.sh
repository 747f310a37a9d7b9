#!/usr/bin/env bash
# Fails, naming each one, when a file that git tracks is larger than the limit: sources are
# small, and what is large is nearly always a build product or a download committed by mistake.
set -euo pipefail
top=$1
limit=${2:-262144} # 256 KiB

if ! git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git work tree, nothing to check: $top"
    exit 0
fi

failed=0
while IFS= read -r -d '' path; do
    file="$top/$path"
    [[ -f "$file" && ! -L "$file" ]] || continue
    size=$(stat -c %s "$file")
    if ((size > limit)); then
        echo "tracked file larger than $((limit / 1024)) KiB: $path ($size bytes)"
        failed=1
    fi
done < <(git -C "$top" ls-files -z)
[[ $failed -eq 0 ]] && echo "every tracked file is within $((limit / 1024)) KiB"
exit "$failed"
