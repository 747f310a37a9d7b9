#!/usr/bin/env bash
# Installs those of the Debian packages listed in the given files that are not installed yet,
# through sudo when not root. Does nothing, and needs no network, when all are there. A line
# "NAME unless-command COMMAND" installs NAME only where COMMAND is not on the path: a Node.js
# from outside Debian brings its own npm, which Debian's package npm conflicts with.
set -euo pipefail

packages=()
for list in "$@"; do
    while read -r name condition command _; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        [[ "$condition" == unless-command ]] && command -v "$command" >/dev/null && continue
        packages+=("$name")
    done <"$list"
done

missing=()
for name in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}\n' "$name" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$name")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
# A package for another architecture (wine32:i386) needs that architecture added first.
for name in "${missing[@]}"; do
    if [[ "$name" == *:* ]]; then
        architecture=${name##*:}
        if [[ "$architecture" != "$(dpkg --print-architecture)" ]] &&
            ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
            "${as_root[@]}" dpkg --add-architecture "$architecture"
        fi
    fi
done
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
