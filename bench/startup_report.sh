# Sourced by the start-up benchmarks: prints the medians of the map timer's lines
# ("MICROSECONDS PEAK_KB") for Quillmoth and the baseline dialog side by side, and their ratio.
# report_startup WORK RUNS HEADING QUILLMOTH_LABEL, with WORK/quillmoth and WORK/baseline.
report_startup() {
  local work=$1 runs=$2 heading=$3 label=$4
  median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
  awk -v qt="$(cut -d' ' -f1 "$work/quillmoth" | median)" \
    -v bt="$(cut -d' ' -f1 "$work/baseline" | median)" \
    -v qr="$(cut -d' ' -f2 "$work/quillmoth" | median)" \
    -v br="$(cut -d' ' -f2 "$work/baseline" | median)" \
    -v n="$runs" -v heading="$heading" -v label="$label" 'BEGIN {
    printf "%d runs each%s, medians\n", n, heading
    printf "%-18s %8.1f ms to mapped  peak %7d KB\n", label, qt / 1000, qr
    printf "baseline dialog    %8.1f ms to mapped  peak %7d KB\n", bt / 1000, br
    printf "ratio              %8.2f x              %7.2f x\n", qt / bt, qr / br
  }'
}
