#!/usr/bin/env bash
# The Windows packages under Wine: a silent install (/S) of the NSIS installer, the installed
# programs run (--version and a conversion), the Start-menu shortcut, the uninstall entry and the
# "Open with" verb for .syx files; the zip holding the same files; then a silent uninstall that
# leaves nothing of ours behind.
# Usage: installer_wine.sh WINE SETUP_EXE ZIP BUILT_CLI_EXE WRITE_DUMP_EXE VERSION
# (WINEPREFIX names the Wine prefix.)
set -euo pipefail
wine=$1
setup=$2
zip=$3
built_cli=$4
write_dump=$5
version=$6
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -f "$setup" ] || fail "no installer at $setup (cpack makes it)"
[ -f "$zip" ] || fail "no zip at $zip (cpack makes it)"

programs="$WINEPREFIX/drive_c/Program Files/Quillmoth"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillmoth"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmoth'
progid_key='HKLM\Software\Classes\Quillmoth.syx'
# registry_value KEY NAME [TYPE]: the value's data, when it has that type (REG_SZ unless told).
registry_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *${3:-REG_SZ} *//p"
}
registry_default() { "$wine" reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'; }
installed_files() { (cd "$1" && find . -type f ! -name Uninstall.exe | sort); }

[ -e "$programs" ] && fail "$programs is there before the install"
"$wine" "$setup" /S || fail "the silent install failed with status $?"

for file in quillmoth.exe quillmoth-cli.exe Uninstall.exe help/quillmoth.hhp LICENSE.txt \
  THIRD-PARTY-LICENCES.txt; do
  [ -f "$programs/$file" ] || fail "$file not installed in $programs"
done
head -n 1 "$programs/LICENSE.txt" | grep -qx "MIT License" || fail "LICENSE.txt is not the MIT licence"
[ "$(cd "$menu" && ls)" = "Quillmoth.lnk" ] ||
  fail "the Start-menu folder holds other than Quillmoth.lnk: $(ls "$menu" 2>&1)"

# The uninstall entry as Programs and Features reads it.
[ "$(registry_value "$uninstall_key" Publisher)" = "The Quillmoth developers" ] ||
  fail "the Publisher is \"$(registry_value "$uninstall_key" Publisher)\""
[ "$(registry_value "$uninstall_key" InstallLocation)" = 'C:\Program Files\Quillmoth' ] ||
  fail "the InstallLocation is \"$(registry_value "$uninstall_key" InstallLocation)\""
for name in NoModify NoRepair; do
  [ "$(registry_value "$uninstall_key" $name REG_DWORD)" = 0x1 ] || fail "$name is not the DWORD 1"
done
size=$(($(registry_value "$uninstall_key" EstimatedSize REG_DWORD)))
on_disk=$(find "$programs" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
[ "$size" -gt 0 ] && [ $((size - on_disk)) -le 1 ] && [ $((on_disk - size)) -le 1 ] ||
  fail "EstimatedSize is $size KiB, the folder $on_disk KiB"
[ "$(registry_value "$uninstall_key" DisplayVersion)" = "$version" ] ||
  fail "the uninstall entry's version is not $version: $(registry_value "$uninstall_key" DisplayVersion)"
[ "$(registry_value "$uninstall_key" DisplayName)" = "Quillmoth" ] || fail "no uninstall entry"
expected_command='"C:\Program Files\Quillmoth\quillmoth.exe" "%1"'
[ "$(registry_default "$progid_key\\shell\\open\\command")" = "$expected_command" ] ||
  fail "no Open with Quillmoth command: $(registry_default "$progid_key\\shell\\open\\command")"

installed_cli="C:\\Program Files\\Quillmoth\\quillmoth-cli.exe"
[ "$("$wine" "$installed_cli" --version | tr -d '\r')" = "quillmoth-cli $version" ] ||
  fail "the installed quillmoth-cli.exe does not say its version"
dump="Z:${work//\//\\}\\bank.syx"
"$wine" "$write_dump" "$dump"
"$wine" "$installed_cli" cubase "$dump" "Z:${work//\//\\}\\installed.txt" ||
  fail "the installed quillmoth-cli.exe could not convert a dump"
"$wine" "$built_cli" cubase "$dump" "Z:${work//\//\\}\\built.txt"
cmp "$work/installed.txt" "$work/built.txt" || fail "the installed program writes another file"

mkdir "$work/zip"
(cd "$work/zip" && unzip -q "$zip")
[ "$(installed_files "$programs")" = "$(installed_files "$work/zip")" ] ||
  fail "the zip holds other files than the installer: $(diff <(installed_files "$programs") <(installed_files "$work/zip"))"

# The uninstaller copies itself to the temporary folder and returns at once, while the copy goes
# on removing the folder, the Start menu and the registry entries: wait for every process of the
# prefix to end (nothing else of ours runs beside this test).
"$wine" "$programs/Uninstall.exe" /S || fail "the silent uninstall failed with status $?"
"$(dirname "$wine")/wineserver" --wait
[ -e "$programs" ] && fail "left behind: $(cd "$programs" && find . | head)"
[ -e "$menu" ] && fail "the Start-menu folder is left behind"
for key in "$uninstall_key" "$progid_key" 'HKLM\Software\Quillmoth' \
  'HKLM\Software\Classes\.syx\OpenWithProgids'; do
  "$wine" reg query "$key" >/dev/null 2>&1 && fail "the registry key $key is left behind"
done
exit 0
