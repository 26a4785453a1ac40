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
  read -r -a COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_WORDS[0]=$cli
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _quillmoth_cli
  local got="${COMPREPLY[*]}"
  if [[ $got != "$2" ]]; then
    echo "after '$1': expected '$2', got '$got'" >&2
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
  expect "x receive --in " ""
fi
exit $failed
