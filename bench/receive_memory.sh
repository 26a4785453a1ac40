#!/usr/bin/env bash
# Peak resident size of `quillmoth-cli receive` on a JACK server of its own (dummy driver) with
# the simulated MS2000: a complete program dump (256-byte fragments 5 ms apart, 16 times MIDI's
# speed), next to an answer that never ends, sent as fast as JACK takes it. Given a second build folder (for example one of an
# older commit), its CLI runs the same two cases beside ours.
# Usage: bench/receive_memory.sh [BUILD_DIR] [BASELINE_BUILD_DIR]
set -euo pipefail
build=${1:-build/default}
baseline=${2:-}
rate=${QUILLMOTH_BENCH_RATE:-48000}
work=$(mktemp -d)
export JACK_DEFAULT_SERVER="quillmoth-bench-$$"
export JACK_NO_START_SERVER=1 JACK_NO_AUDIO_RESERVATION=1
jackd -n "$JACK_DEFAULT_SERVER" -r -t 10000 -d dummy -r "$rate" >"$work/jackd.log" 2>&1 &
jackd_pid=$!
synth_pid=
cleanup() {
  [[ -n $synth_pid ]] && kill "$synth_pid" 2>/dev/null && wait "$synth_pid" 2>/dev/null
  kill "$jackd_pid" 2>/dev/null && wait "$jackd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
jack_wait -w -t 10 >/dev/null 2>&1

start_synth() {
  "$build/tests/quillmoth_simulated_ms2000" "$@" 2>"$work/synth.log" &
  synth_pid=$!
  for _ in $(seq 100); do
    jack_lsp 2>/dev/null | grep -q "MS2000 simulator IN:MIDI IN" && return
    sleep 0.05
  done
  echo "the simulator did not start: $(cat "$work/synth.log")" >&2
  exit 1
}
stop_synth() { kill "$synth_pid" && wait "$synth_pid" || true; synth_pid=; }

# Prints "PEAK_KB STATUS SECONDS LAST_LINE_OF_STDERR".
measure() {
  local cli=$1
  /usr/bin/time -o "$work/time" -f "%M %x %e" "$cli" receive --api jack --in "MS2000 simulator" \
    --out MS2000 "$work/out.syx" 2>"$work/err" || true
  echo "$(tail -n 1 "$work/time") $(tail -n 1 "$work/err")"
}

clis=("$build/cli/quillmoth-cli")
[[ -n $baseline ]] && clis+=("$baseline/cli/quillmoth-cli")
printf "JACK dummy driver at %d Hz\n" "$rate"
printf "%-28s %-22s %8s %6s %7s  %s\n" "cli" "sender" "peak KB" "exit" "seconds" "message"
for kind in complete endless; do
  if [[ $kind == endless ]]; then start_synth --endless --fast; else start_synth; fi
  for cli in "${clis[@]}"; do
    read -r peak status seconds message < <(measure "$cli")
    printf "%-28s %-22s %8s %6s %7s  %s\n" "${cli%/cli/quillmoth-cli}" "$kind program dump" \
      "$peak" "$status" "$seconds" "${message:0:60}"
  done
  stop_synth
done
