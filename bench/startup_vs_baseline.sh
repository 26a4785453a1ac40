#!/usr/bin/env bash
# Process start to dialog mapped on screen, and peak resident size up to then, for quillmoth
# and a minimal wxWidgets dialog built alongside, alternating runs so both see the same machine.
# Runs on a virtual display of its own. Prints medians.
# Usage: bench/startup_vs_baseline.sh [BUILD_DIR] [RUNS]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/startup_report.sh"
build=${1:-build/default}
runs=${2:-40}
if [ -z "${BENCH_ON_DISPLAY:-}" ]; then
  BENCH_ON_DISPLAY=1 exec "$(dirname "$0")/../scripts/on-virtual-display" "$0" "$@"
fi
timer=$build/bench/startup/quillmoth_map_timer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config  # start from no profile, touch no real one

for ((i = 0; i < runs; i++)); do
  "$timer" "Quillmoth for Cubase/Sonar" "$build/app/quillmoth" >>"$work/quillmoth"
  "$timer" "Baseline dialog" "$build/bench/startup/quillmoth_baseline_dialog" >>"$work/baseline"
done

report_startup "$work" "$runs" "" quillmoth
