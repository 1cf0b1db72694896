#!/usr/bin/env bash
# Refuses a call that reaches up the folder order at link level: a symbol that a folder's library
# needs and that only a library of a folder above it defines.
#   scripts/check-links.sh BUILD-DIR
set -euo pipefail
build=$1
order=(platform draw core world render ui park rides trackpaint)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

archives() {   # the archives of one folder: its library and the generated ones it owns
  local sub=$1
  ls "$build"/libvl_"$sub".a "$build"/src/"$sub"/libvl_"$sub"_*.a 2>/dev/null || true
}

: >"$work/below"
status=0
for sub in "${order[@]}"; do
  mapfile -t libs < <(archives "$sub")
  [[ ${#libs[@]} -gt 0 ]] || { echo "check-links: no library for $sub/ in $build" >&2; exit 2; }
  nm --defined-only --format=posix "${libs[@]}" 2>/dev/null | awk 'NF >= 2 && $2 !~ /^[Uw]$/ {print $1}' |
    sort -u >"$work/$sub.defined"
  nm --undefined-only --format=posix "${libs[@]}" 2>/dev/null | awk 'NF >= 2 {print $1}' | sort -u >"$work/$sub.needed"
  sort -u "$work/below" "$work/$sub.defined" -o "$work/below"
  comm -23 "$work/$sub.needed" "$work/below" >"$work/$sub.missing"
  cp "$work/below" "$work/$sub.at"
done
for i in "${!order[@]}"; do
  sub=${order[$i]}
  for above in "${order[@]:$((i + 1))}"; do
    comm -12 "$work/$sub.missing" "$work/$above.defined" | while read -r symbol; do
      echo "$sub/ needs $(c++filt "$symbol") from $above/, above it" >&2
      echo x >>"$work/violations"
    done
  done
done
[[ -s $work/violations ]] && { echo "Calls reach up the folder order (DESIGN.md 1): see above." >&2; exit 1; }
exit 0
