#!/usr/bin/env bash
# The three lists of dependencies agree: scripts/debian-packages.txt (by purpose, what
# scripts/setup installs), debian/control's Build-Depends and vcpkg.json (the Windows build).
# Usage: dependency_lists.sh [SOURCE_DIR]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
setup=$root/scripts/setup
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# one_of WORD LIST...: whether WORD is one of LIST.
one_of() {
  local word=$1 item
  shift
  for item in "$@"; do [ "$item" = "$word" ] && return 0; done
  return 1
}

mapfile -t everything < <("$setup" --list)
mapfile -t testing < <("$setup" --list test)
# What the package build needs with its tests left out: the dialog's and the packaging's own.
mapfile -t building < <("$setup" --list run
  comm -23 <("$setup" --list package | sort) <(printf '%s\n' "${testing[@]}" | sort))
twice=$(printf '%s\n' "${everything[@]}" | sort | uniq -d)
[ -z "$twice" ] || fail "debian-packages.txt lists these more than once: $twice"

# Build-Depends, one "name [<!nocheck>]" a line, debhelper-compat as the debhelper it needs.
mapfile -t control < <(sed -n '/^Build-Depends:/,/^[^ ]/{/^ /p}' "$root/debian/control" |
  sed -E 's/^ +//; s/,$//; s/ *\([^)]*\)//; s/^debhelper-compat/debhelper/')
[ ${#control[@]} -gt 5 ] || fail "no Build-Depends read from debian/control"
declared=()
for entry in "${control[@]}"; do
  package=${entry%% *}
  declared+=("$package")
  if [[ $entry == *'<!nocheck>'* ]]; then
    # Only for the tests: a package that building needs cannot be left out with them.
    one_of "$package" "${testing[@]}" || fail "$package (<!nocheck>) is not in the test purpose"
    ! one_of "$package" "${building[@]}" || fail "$package is needed to build, not <!nocheck>"
  else
    one_of "$package" "${building[@]}" || fail "$package is not in the run or package purposes"
  fi
done
# What building the dialog needs, the package build needs too; build-essential brings g++.
while read -r package; do
  [ "$package" = g++ ] && continue
  one_of "$package" "${declared[@]}" || fail "$package (run) is missing from Build-Depends"
done < <("$setup" --list run)

# vcpkg.json's dependencies are the ports named after packages in debian-packages.txt.
ports=$(sed -n '/^#/d; s/.*vcpkg:\([a-z0-9-]*\).*/\1/p' "$root/scripts/debian-packages.txt" | sort)
vcpkg=$(sed -n '/"dependencies"/,/\]/{s/^ *"\([a-z0-9-]*\)",\{0,1\}$/\1/p}' "$root/vcpkg.json" |
  sort)
[ -n "$ports" ] || fail "debian-packages.txt names no vcpkg port"
[ "$ports" = "$vcpkg" ] ||
  fail "vcpkg.json has $(echo $vcpkg) where debian-packages.txt names $(echo $ports)"

[ "$failures" -eq 0 ] || exit 1
echo "The dependency lists agree."
