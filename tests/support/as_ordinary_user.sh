#!/usr/bin/env bash
# Runs the GoogleTest tests FILTER of SUITE as an ordinary user: as root (as CI runs) through
# setpriv as nobody, otherwise as we are. Tests of what a user may not read or write skip as root,
# since root may do anything; here they must run, and a skip is a failure.
# Usage: as_ordinary_user.sh SUITE FILTER
set -uo pipefail
suite=$1
filter=$2
run=()
if [ "$(id -u)" -eq 0 ]; then
  run=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
fi
output=$("${run[@]}" "$suite" --gtest_filter="$filter" 2>&1)
status=$?
echo "$output"
if [ $status -ne 0 ]; then exit $status; fi
if grep -q '^\[  SKIPPED \]' <<<"$output"; then
  echo "skipped, although running as $( "${run[@]}" id -un )" >&2
  exit 1
fi
if ! grep -q '^\[  PASSED  \] [1-9]' <<<"$output"; then
  echo "no test matched $filter" >&2
  exit 1
fi
