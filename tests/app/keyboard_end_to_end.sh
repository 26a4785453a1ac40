#!/usr/bin/env bash
# Drives the built quillmoth with the keyboard only, on the display in DISPLAY: F1 for the help
# book, back to the dialog (which takes keys while the help is open) to type the dump path, Tab,
# the script path, Escape in the help, Alt+C, Enter on the message box, Alt+X. Then checks the file
# byte for byte against quillmoth-cli's for the same paths and the two remembered paths. A second
# start with a dump handed over (as the file manager does) and the script path restored from the
# profile writes the Sonar file with Alt+S and again through the tab order, and Escape ends the
# program with status 0 too, its help window open.
# Usage: keyboard_end_to_end.sh QUILLMOTH QUILLMOTH_CLI WRITE_DUMP
set -euo pipefail
quillmoth=$1
cli=$2
write_dump=$3

work=$(mktemp -d)
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

export XDG_CONFIG_HOME=$work/config
# A space and a dollar sign: the fields and the profile keep them as typed.
dump="$work/my dumps/\$bank.syx"
script="$work/out script.txt"
mkdir -p "$work/my dumps"
"$write_dump" "$dump"

# shellcheck source=../support/x11_windows.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11_windows.sh"

wait_for_exit() {
  local status=0
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "quillmoth is still running after $1"
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "quillmoth exited with status $status after $1"
}

"$quillmoth" &
app_pid=$!
focus_window "Quillmoth for Cubase/Sonar"
xdotool key F1
focus_window "Quillmoth Help"
focus_window "Quillmoth for Cubase/Sonar"
xdotool type --delay 5 "$dump"
xdotool key Tab
xdotool type --delay 5 "$script"
focus_window "Quillmoth Help"
xdotool key Escape
wait_gone "Quillmoth Help"
focus_window "Quillmoth for Cubase/Sonar"
xdotool key Return  # Enter never closes the dialog
xdotool key alt+c
focus_window "Quillmoth"
xdotool key Return
wait_gone "Quillmoth"
focus_window "Quillmoth for Cubase/Sonar"
xdotool key alt+x
wait_for_exit "Alt+X"

"$cli" cubase "$dump" "$work/expected.txt"
cmp "$script" "$work/expected.txt" || fail "the script differs from quillmoth-cli's"

profile="$XDG_CONFIG_HOME/quillmoth.ini"
[ -f "$profile" ] || fail "no profile at $profile"
grep -qxF "script=$script" "$profile" || fail "profile lacks script=$script: $(cat "$profile")"
grep -qxF "sysex=$dump" "$profile" || fail "profile lacks sysex=$dump: $(cat "$profile")"

sonar_dump="$work/handed over.syx"
"$write_dump" "$sonar_dump"
"$quillmoth" "$sonar_dump" &
app_pid=$!
focus_window "Quillmoth for Cubase/Sonar"
xdotool key alt+s
focus_window "Quillmoth"
xdotool key Return
wait_gone "Quillmoth"
# Tab passes over the buttons without a tab stop: script field, Cubase, Exit, then Sonar.
rm "$script"
focus_window "Quillmoth for Cubase/Sonar"
xdotool key Tab Tab Tab Tab space
focus_window "Quillmoth"
xdotool key Return
wait_gone "Quillmoth"
focus_window "Quillmoth for Cubase/Sonar"
xdotool key F1
focus_window "Quillmoth Help"
focus_window "Quillmoth for Cubase/Sonar"
xdotool key Escape
wait_for_exit "Escape"
[ -z "$(windows_titled "Quillmoth Help")" ] || fail "the help window outlived the dialog"
"$cli" sonar "$sonar_dump" "$work/expected.ins"
cmp "$script" "$work/expected.ins" || fail "the Sonar file differs from quillmoth-cli's"
grep -qxF "sysex=$sonar_dump" "$profile" || fail "profile lacks sysex=$sonar_dump"
