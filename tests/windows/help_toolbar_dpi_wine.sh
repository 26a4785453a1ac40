#!/usr/bin/env bash
# Runs the help window's toolbar test under Wine at 144 DPI, in a copy of the Wine prefix of its
# own, so that the other tests keep theirs at 96.
# Usage: help_toolbar_dpi_wine.sh WINE APP_TESTS_EXE
# (WINEPREFIX names the Wine prefix to copy.)
set -euo pipefail
wine=$1
app_tests=$2
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"

work=$(mktemp -d)
cp -a "$WINEPREFIX" "$work/prefix"
export WINEPREFIX="$work/prefix"
cleanup() {
  "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for key in 'HKCU\Control Panel\Desktop' \
  'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
done
QUILLMOTH_TEST_DPI=144 "$wine" "$app_tests" --gtest_filter='HelpTest.TheToolbarsPicturesGrow*'
