#!/usr/bin/env bash
# Whole-process time and peak memory of `quillmoth-cli cubase` on a 128-program dump, next to
# `dd conv=fsync` doing the same read, write and sync with nothing else. Runs alternate in blocks
# so both see the same machine.
# Usage: bench/process_vs_dd.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/default}
runs=${2:-300}
block=20
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/quillmoth_make_dump" 4C "$work/bank.syx"
cli="$build/cli/quillmoth-cli"

now() { date +%s%N; }
quillmoth_total=0
dd_total=0
for ((done = 0; done < runs; done += block)); do
  start=$(now)
  for ((i = 0; i < block; i++)); do "$cli" cubase "$work/bank.syx" "$work/out.txt"; done
  quillmoth_total=$((quillmoth_total + $(now) - start))
  start=$(now)
  for ((i = 0; i < block; i++)); do
    dd if="$work/bank.syx" of="$work/out.dd" conv=fsync status=none
  done
  dd_total=$((dd_total + $(now) - start))
done

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
quillmoth_rss=$(peak_kb "$cli" cubase "$work/bank.syx" "$work/out.txt")
dd_rss=$(peak_kb dd if="$work/bank.syx" of="$work/out.dd" conv=fsync status=none)

awk -v q="$quillmoth_total" -v d="$dd_total" -v n="$runs" -v qr="$quillmoth_rss" -v dr="$dd_rss" \
  'BEGIN {
     printf "quillmoth-cli cubase  %8.1f us/run  peak %6d KB\n", q / n / 1000, qr
     printf "dd conv=fsync         %8.1f us/run  peak %6d KB\n", d / n / 1000, dr
     printf "ratio                 %8.2f x\n", q / d
   }'
