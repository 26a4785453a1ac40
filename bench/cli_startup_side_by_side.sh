#!/usr/bin/env bash
# Whole-process time of one command line run by two builds of quillmoth-cli (or any two
# programs), side by side: runs alternate in blocks so both see the same machine.
# Usage: bench/cli_startup_side_by_side.sh PROGRAM_A PROGRAM_B [RUNS] [ARGS...]
# (ARGS default to --version; stdout goes to /dev/null.)
set -euo pipefail
a=$1
b=$2
runs=${3:-1000}
shift $(($# < 3 ? $# : 3))
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(--version)
block=50

now() { date +%s%N; }
a_total=0
b_total=0
for ((done = 0; done < runs; done += block)); do
  start=$(now)
  for ((i = 0; i < block; i++)); do "$a" "${args[@]}" >/dev/null; done
  a_total=$((a_total + $(now) - start))
  start=$(now)
  for ((i = 0; i < block; i++)); do "$b" "${args[@]}" >/dev/null; done
  b_total=$((b_total + $(now) - start))
done
peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
awk -v a="$a_total" -v b="$b_total" -v n="$runs" -v ar="$(peak_kb "$a" "${args[@]}")" \
  -v br="$(peak_kb "$b" "${args[@]}")" -v an="$a" -v bn="$b" \
  'BEGIN {
     printf "A %8.1f us/run  peak %6d KB  %s\n", a / n / 1000, ar, an
     printf "B %8.1f us/run  peak %6d KB  %s\n", b / n / 1000, br, bn
     printf "B/A %6.3f\n", b / a
   }'
