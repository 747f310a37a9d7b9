#!/usr/bin/env bash
# Checks the sources that git tracks against the project's style: the C++ against
# .clang-format, the JavaScript and CSS against .prettierrc.json, the Python against .flake8.
#   test_support/check-format.sh cpp|js|python TOOL
# TOOL is the program that checks: clang-format, prettier or flake8.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
language=$1 tool=$2
cd "$top"
case "$language" in
cpp) patterns=('*.cpp' '*.h') check=("$tool" --dry-run -Werror) ;;
js) patterns=('*.js' '*.mjs' '*.css') check=("$tool" --check --log-level warn) ;;
python) patterns=('*.py') check=("$tool") ;;
*) echo "no such language: $language" >&2; exit 2 ;;
esac
mapfile -d '' files < <(git ls-files -z -- "${patterns[@]}")
((${#files[@]} > 0)) || { echo "no $language sources tracked" >&2; exit 1; }
"${check[@]}" "${files[@]}"
