#!/usr/bin/env bash
# The bash completion of quillmoth-cli, driven as bash drives it: words in, offers out.
# Usage: bash_completion_test.sh COMPLETION_FILE QUILLMOTH_CLI
set -uo pipefail
completion=$1
cli=$2
# shellcheck source=/dev/null
source "$completion"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/bank.syx" "$work/bank.txt"
failed=0

# expect "WORD WORD ... CURRENT" "OFFERS": the completion of the last word.
expect() {
  local words
  read -r -a words <<<"$1"
  [[ $1 == *" " ]] && words+=("")
  expect_words "$2" "${words[@]:1}"
}

# expect_words "OFFERS" WORD... CURRENT: the same with the words as bash splits them.
expect_words() {
  local offers=$1
  shift
  COMP_WORDS=("$cli" "$@")
  COMP_CWORD=$#
  _quillmoth_cli
  local got="${COMPREPLY[*]}"
  if [[ $got != "$offers" ]]; then
    echo "after '${COMP_WORDS[*]:1}': expected '$offers', got '$got'" >&2
    failed=1
  fi
}

commands="cubase sonar reabank midnam names"
if "$cli" --help | grep -q '^ *quillmoth-cli receive '; then commands+=" ports receive"; fi
expect "x " "$commands --help --version"
expect "x re" "$(tr ' ' '\n' <<<"$commands" | grep '^re' | tr '\n' ' ' | sed 's/ $//')"
expect "x names --" "--help --format --synth --verbose"
expect "x cubase --synth " "ms2000 microkorg"
expect "x names --format " "text json csv"
expect "x names --format j" "json"
expect "x cubase $work/bank.s" "$work/bank.syx"
expect "x cubase --h" "--help"
if [[ $commands == *receive* ]]; then
  expect "x receive --kind " "programs current all"
  expect "x receive a.syx --then " "cubase sonar reabank midnam"
  # The MIDI systems and ports as the program names them, through a stand-in for quillmoth-cli
  # that lists a JACK and an ALSA set of ports and leaves everything else to the real one.
  cat >"$work/cli" <<EOF
#!/usr/bin/env bash
[ "\$1" = ports ] && [ "\$2" != '?' ] && [ "\$3" != '?' ] || exec "$cli" "\$@"
if [ "\$3" = alsa ]; then
  printf '%s\n' 'MIDI system: ALSA' 'Inputs (--in):' '  0: Midi Through:Midi Through Port-0 14:0' \
    'Outputs (--out):' '  0: Midi Through:Midi Through Port-0 14:0'
else
  printf '%s\n' 'MIDI system: JACK' 'Inputs (--in):' '  0: system:midi_capture_1' '  1: UM-ONE:in' \
    'Outputs (--out):' '  0: UM-ONE:out'
fi
EOF
  chmod +x "$work/cli"
  real=$cli
  cli=$work/cli
  systems=$("$real" ports --api '?' 2>&1 | sed -n 's/.*this build knows //p' | tr -d ',')
  [[ -n $systems ]] || { echo "ports --api ? names no MIDI system" >&2; failed=1; }
  expect "x receive --api " "$systems"
  expect "x ports --api j" "jack"
  expect "x receive --in " "system:midi_capture_1 UM-ONE:in"
  expect "x receive --in U" "UM-ONE:in"
  expect "x receive a.syx --out " "UM-ONE:out"
  expect "x receive --api alsa --in Midi" 'Midi\ Through:Midi\ Through\ Port-0\ 14:0'
  expect_words 'Midi\ Through:Midi\ Through\ Port-0\ 14:0' receive --api alsa --out 'Midi\ Th'
  cli=$real
fi
exit $failed
