#!/usr/bin/env bash
# quillmoth.exe under Wine from process start to its dialog mapped on the X display, and peak
# resident size up to then, next to a minimal wxMSW dialog built alongside, alternating runs so
# both see the same machine. The Wine server is kept running across the runs, so neither pays
# for its start. Runs on a virtual display of its own. Prints medians, and the installer's size.
# Usage: bench/wine_startup_vs_baseline.sh [LINUX_BUILD_DIR] [MINGW_BUILD_DIR] [RUNS]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/startup_report.sh"
linux_build=${1:-build/default}
mingw_build=${2:-build/mingw}
runs=${3:-20}
if [ -z "${BENCH_ON_DISPLAY:-}" ]; then
  BENCH_ON_DISPLAY=1 exec "$(dirname "$0")/../scripts/on-virtual-display" "$0" "$@"
fi
timer=$linux_build/bench/startup/quillmoth_map_timer
wine=/usr/lib/wine/wine64
export WINEPREFIX=${WINEPREFIX:-$PWD/$mingw_build/wineprefix} WINEDEBUG=-all
work=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
[ -x "$timer" ] || { echo "no $timer: build $linux_build first" >&2; exit 1; }

# A Wine server that stays up across the runs (or the one already running in the prefix).
/usr/lib/wine/wineserver -p 2>/dev/null || true
# The profile the dialog would read: none, as for a first start.
appdata=$("$wine" winepath -u "$("$wine" cmd /c echo %APPDATA% | tr -d '\r')" | tr -d '\r')
rm -f "$appdata/quillmoth.ini"
"$wine" cmd /c exit >/dev/null 2>&1  # a first start, before any measured one

# Both programs as the packages ship them, stripped: Wine maps the whole file, so the debug
# information of a build folder's program (9 MB more for quillmoth.exe) would count as memory.
mkdir -p "$work/programs"
x86_64-w64-mingw32-strip -o "$work/programs/quillmoth.exe" "$mingw_build/app/quillmoth.exe"
cp -r "$mingw_build/app/help" "$work/programs/" 2>/dev/null || true
x86_64-w64-mingw32-strip -o "$work/programs/baseline.exe" \
  "$mingw_build/bench/startup/quillmoth_baseline_dialog.exe"

for ((i = 0; i < runs; i++)); do
  "$timer" "Quillmoth for Cubase/Sonar" "$wine" "$work/programs/quillmoth.exe" >>"$work/quillmoth"
  "$timer" "Baseline dialog" "$wine" "$work/programs/baseline.exe" >>"$work/baseline"
  # The timer ends the Wine process it started; wait until Wine has let go of it.
  sleep 0.5
done

report_startup "$work" "$runs" " under Wine" quillmoth.exe
for package in "$mingw_build"/Quillmoth-*-win64-setup.exe "$mingw_build"/Quillmoth-*-win64.zip; do
  [ -f "$package" ] && printf '%-40s %9d bytes\n' "$(basename "$package")" "$(stat -c %s "$package")"
done
exit 0
