#!/usr/bin/env bash
# Formats every C++ file the repository tracks with the tree's .clang-format, or
# with --check lists the files that differ and fails. Generated files keep the
# form their generator gives them; they are named in tools/format-exclude.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=fix
[ "${1:-}" = "--check" ] && mode=check
clang_format=${CLANG_FORMAT:-clang-format}

mapfile -t excluded < <(grep -v '^\s*\(#\|$\)' tools/format-exclude)
files=()
while IFS= read -r f; do
    skip=0
    for x in "${excluded[@]}"; do [ "$f" = "$x" ] && skip=1; done
    [ $skip -eq 0 ] && files+=("$f")
done < <(git ls-files '*.cpp' '*.h')

if [ "$mode" = fix ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$clang_format" -i
    exit 0
fi

bad=()
for f in "${files[@]}"; do
    "$clang_format" --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "Not formatted (run bash tools/format.sh):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
