#!/usr/bin/env bash
# The metainfo's releases, newest first, are debian/changelog's entries, version and day, and the
# newest is the project's version: METAINFO CHANGELOG VERSION.
set -euo pipefail
metainfo=$1 changelog=$2 version=$3

fail() {
  echo "release list: $*" >&2
  exit 1
}

listed=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")
logged=$(
  while IFS= read -r line; do
    case $line in
      quillmoth\ \(*) entry=${line#quillmoth (} && entry=${entry%%)*} ;;
      " -- "*) echo "$entry $(date -u -d "${line#*>  }" +%F)" ;;
    esac
  done <"$changelog"
)
[ -n "$listed" ] || fail "$metainfo lists no release"
[ "$listed" = "$logged" ] || fail "$metainfo lists
$listed
where $changelog has
$logged"
[ "${listed%% *}" = "$version" ] || fail "the newest release is ${listed%% *}, the project $version"
echo "release list: $(wc -l <<<"$listed") release(s), the newest $version"
