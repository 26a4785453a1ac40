#!/usr/bin/env bash
# The installer finds an earlier installation wherever it is, for all users or for one, and
# removes it whole before installing: installed for all users, again into another folder, then
# for this user alone (/CurrentUser), then for all users again; each time only the newest
# installation is left, with one uninstall entry, and the last uninstall leaves nothing.
# Usage: installer_reinstall_wine.sh WINE SETUP_EXE   (WINEPREFIX names the Wine prefix.)
set -euo pipefail
wine=$1
setup=$2
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -f "$setup" ] || fail "no installer at $setup (cpack makes it)"

windows_folder() {
  "$wine" winepath -u "$("$wine" cmd /c echo "%$1%" | tr -d '\r')" | tr -d '\r'
}
local_programs="$(windows_folder LOCALAPPDATA)/Programs/Quillmoth"
user_menu="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Quillmoth"
all_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillmoth"
default_programs="$WINEPREFIX/drive_c/Program Files/Quillmoth"
other_programs="$WINEPREFIX/drive_c/Quillmoth2"
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmoth'
location() {
  "$wine" reg query "$1\\$key" /v InstallLocation 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *InstallLocation *REG_SZ *//p'
}
# The installer and its uninstallers may still run when it returns: wait for them all.
install() {
  "$wine" "$setup" /S "$@" || fail "the silent install $* failed with status $?"
  "$(dirname "$wine")/wineserver" --wait
}
# expect FOLDER MENU HIVE LOCATION: the one installation left is in FOLDER, for HIVE.
expect() {
  local folder
  for folder in "$default_programs" "$other_programs" "$local_programs"; do
    if [ "$folder" = "$1" ]; then
      [ -f "$folder/quillmoth.exe" ] || fail "nothing installed in $folder"
    else
      [ -e "$folder" ] && fail "left behind in $folder: $(cd "$folder" && find . | head)"
    fi
  done
  for folder in "$all_menu" "$user_menu"; do
    if [ "$folder" = "$2" ]; then
      [ -f "$folder/Quillmoth.lnk" ] || fail "no shortcut in $folder"
    else
      [ -e "$folder" ] && fail "a Start-menu folder left behind: $folder"
    fi
  done
  local hive
  for hive in HKLM HKCU; do
    if [ "$hive" = "$3" ]; then
      [ "$(location $hive)" = "$4" ] || fail "$hive's entry names \"$(location $hive)\", not $4"
    else
      "$wine" reg query "$hive\\$key" >/dev/null 2>&1 && fail "an uninstall entry left in $hive"
      "$wine" reg query "$hive\\Software\\Classes\\Quillmoth.syx" >/dev/null 2>&1 &&
        fail "the file type left in $hive"
    fi
  done
  return 0
}

expect "" "" "" ""
install
expect "$default_programs" "$all_menu" HKLM 'C:\Program Files\Quillmoth'
install '/D=C:\Quillmoth2'
expect "$other_programs" "$all_menu" HKLM 'C:\Quillmoth2'
install /CurrentUser
expect "$local_programs" "$user_menu" HKCU "$("$wine" cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')\\Programs\\Quillmoth"
install
expect "$default_programs" "$all_menu" HKLM 'C:\Program Files\Quillmoth'

"$wine" "$default_programs/Uninstall.exe" /S || fail "the silent uninstall failed with status $?"
"$(dirname "$wine")/wineserver" --wait
expect "" "" "" ""
exit 0
