#!/usr/bin/env bash
# Every program we ship imports only DLLs that Windows itself provides: a DLL of a library (zlib1,
# libstdc++-6, libwinpthread-1 ...) would be missing on a real machine, while Wine's prefixes and
# a developer's machine often have it. Reads the import tables of each .exe in the zip and of the
# installer itself.
# Usage: imports_check.sh OBJDUMP ZIP_OR_EXE...
set -euo pipefail
objdump=$1
shift
# Windows' own DLLs that our programs may use; a new one is added here knowingly.
allowed=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll
  ole32.dll oleacc.dll oleaut32.dll rpcrt4.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll
  version.dll winmm.dll winspool.drv "
allowed=$(echo $allowed)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
programs=()
for package in "$@"; do
  [ -f "$package" ] || { echo "FAIL: no $package" >&2; exit 1; }
  package=$(realpath "$package")
  case $package in
    *.zip)
      mkdir -p "$work/$(basename "$package")"
      (cd "$work/$(basename "$package")" && unzip -q "$package")
      while IFS= read -r -d '' exe; do
        programs+=("$exe")
      done < <(find "$work/$(basename "$package")" -iname '*.exe' -print0)
      ;;
    *) programs+=("$package") ;;
  esac
done
[ "${#programs[@]}" -gt 0 ] || { echo "FAIL: no program to check" >&2; exit 1; }

status=0
for program in "${programs[@]}"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
  [ -n "$dlls" ] || { echo "FAIL: $(basename "$program") lists no imports" >&2; status=1; }
  for dll in $dlls; do
    case " $allowed " in
      *" $dll "*) ;;
      *)
        echo "FAIL: $(basename "$program") imports $dll, which Windows does not provide" >&2
        status=1
        ;;
    esac
  done
  echo "$(basename "$program"): $(echo $dlls)"
done
exit "$status"
