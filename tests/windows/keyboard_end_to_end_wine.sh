#!/usr/bin/env bash
# Drives quillmoth.exe under Wine with the keyboard only, on the display in DISPLAY: type the
# dump path (with the About box opened and closed half way, after which the focus must be back in
# the field), Tab, the script path, Alt+C, Enter on the message box, Alt+X. Then checks the exit
# status, the file byte for byte against what quillmoth-cli.exe writes for the same two paths,
# and the profile in the per-user application-data folder, with single backslashes.
# Usage: keyboard_end_to_end_wine.sh WINE QUILLMOTH_EXE QUILLMOTH_CLI_EXE WRITE_DUMP_EXE
# (WINEPREFIX names the Wine prefix, which scripts/windows-cross sets to manage its own windows.)
set -euo pipefail
wine=$1
quillmoth=$2
cli=$3
write_dump=$4
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"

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
# Wine shows the whole Linux file system as drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# A space, a dollar sign and a percent sign: the fields and the profile keep them as typed.
mkdir -p "$work/my dumps"
dump=$(windows_path "$work/my dumps/\$bank %TEMP%.syx")
script=$(windows_path "$work/out script.txt")
"$wine" "$write_dump" "$dump"

profile=$("$wine" cmd /c echo %APPDATA% | tr -d '\r')
profile_file=$("$wine" winepath -u "$profile\\quillmoth.ini" 2>/dev/null | tr -d '\r')
rm -f "$profile_file"

# shellcheck source=../support/x11_windows.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11_windows.sh"

"$wine" "$quillmoth" &
app_pid=$!
focus_window "Quillmoth for Cubase/Sonar"
half=$((${#dump} / 2))
xdotool type --delay 10 "${dump:0:half}"
xdotool key alt+a
focus_window "About"
xdotool key Return
wait_gone "About"
focus_window "Quillmoth for Cubase/Sonar"
xdotool type --delay 10 "${dump:half}"
xdotool key Tab
xdotool type --delay 10 "$script"
xdotool key alt+c
focus_window "Quillmoth"
xdotool key Return
wait_gone "Quillmoth"
focus_window "Quillmoth for Cubase/Sonar"
xdotool key alt+x
status=0
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "quillmoth.exe is still running after Alt+X"
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "quillmoth.exe exited with status $status after Alt+X"

"$wine" "$cli" cubase "$dump" "$(windows_path "$work/expected.txt")"
[ -f "$work/out script.txt" ] || fail "no script at $script (was the focus lost after About?)"
cmp "$work/out script.txt" "$work/expected.txt" || fail "the script differs from quillmoth-cli's"

[ -f "$profile_file" ] || fail "no profile at $profile\\quillmoth.ini"
grep -qxF "script=$script"$'\r' "$profile_file" ||
  fail "profile lacks script=$script: $(cat "$profile_file")"
grep -qxF "sysex=$dump"$'\r' "$profile_file" ||
  fail "profile lacks sysex=$dump: $(cat "$profile_file")"
