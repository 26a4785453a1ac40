#!/usr/bin/env bash
# The Windows tests' emulator: runs `env NAME=VALUE... wine PROGRAM ARGS...` as given. On a loaded
# machine Wine now and then ends a program at once, before a line of ours ran and without a word
# (seen for about one test run in two hundred under load); such a start, failing with no output at
# all, is tried again, twice at most. A test program always prints, so no failure of ours is hidden.
set -uo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2 3; do
  "$@" >"$out" 2>"$err"
  status=$?
  if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ]; then
    break
  fi
  echo "run_under_wine.sh: the program ended at once with status $status and no output (try $attempt)" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
