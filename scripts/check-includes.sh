#!/usr/bin/env bash
# Refuses an include that reaches up the folder order: a file under src/<folder>/ may include
# "<other>/..." only for an <other> lower in the order than its own folder (or its own).
#   scripts/check-includes.sh [source-root]   (default: the src/ beside this script)
# An exception is one line "including-file included-header" in ALLOWED below; keep it empty.
set -euo pipefail
root=${1:-$(dirname "$0")/../src}
order=(platform draw core world render ui park rides trackpaint)
ALLOWED=""

rank() {   # rank FOLDER: its place in the order, or nothing for a folder outside it
  local i
  for i in "${!order[@]}"; do
    [[ ${order[$i]} == "$1" ]] && { echo "$i"; return 0; }
  done
  return 0
}

status=0
while IFS= read -r -d '' file; do
  relative=${file#"$root"/}
  folder=${relative%%/*}
  own=$(rank "$folder")
  [[ -z $own ]] && continue   # main.cpp and the like stand above every folder
  while IFS= read -r line; do
    header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"${line#*:}")
    target=$(rank "${header%%/*}")
    [[ -z $target || $target -le $own ]] && continue
    if grep -qxF "$relative $header" <<<"$ALLOWED"; then continue; fi
    echo "src/$relative:${line%%:*}: $folder/ includes \"$header\" from ${header%%/*}/, above it" >&2
    status=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
[[ $status -eq 0 ]] || echo "Includes reach up the folder order (DESIGN.md 1): see above." >&2
exit $status
