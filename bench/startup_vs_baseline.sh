#!/usr/bin/env bash
# Process start to dialog mapped on screen, and peak resident size up to then, for quillmoth
# and a minimal wxWidgets dialog built alongside, alternating runs so both see the same machine.
# Runs on a virtual display of its own. Prints medians.
# Usage: bench/startup_vs_baseline.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/default}
runs=${2:-40}
if [ -z "${BENCH_ON_DISPLAY:-}" ]; then
  BENCH_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
timer=$build/bench/startup/quillmoth_map_timer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config  # start from no profile, touch no real one

for ((i = 0; i < runs; i++)); do
  "$timer" "Quillmoth for Cubase/Sonar" "$build/app/quillmoth" >>"$work/quillmoth"
  "$timer" "Baseline dialog" "$build/bench/startup/quillmoth_baseline_dialog" >>"$work/baseline"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
q_time=$(cut -d' ' -f1 "$work/quillmoth" | median)
b_time=$(cut -d' ' -f1 "$work/baseline" | median)
q_rss=$(cut -d' ' -f2 "$work/quillmoth" | median)
b_rss=$(cut -d' ' -f2 "$work/baseline" | median)
awk -v qt="$q_time" -v bt="$b_time" -v qr="$q_rss" -v br="$b_rss" -v n="$runs" 'BEGIN {
  printf "%d runs each, medians\n", n
  printf "quillmoth          %8.1f ms to mapped  peak %7d KB\n", qt / 1000, qr
  printf "baseline dialog    %8.1f ms to mapped  peak %7d KB\n", bt / 1000, br
  printf "ratio              %8.2f x              %7.2f x\n", qt / bt, qr / br
}'
