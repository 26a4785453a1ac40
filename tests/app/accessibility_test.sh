#!/usr/bin/env bash
# Runs one of the AT-SPI tests of the dialogs in a D-Bus session of its own, which starts the
# accessibility bus for GTK's bridge. Debian's python3-gi is for Debian's own interpreter.
# Usage: accessibility_test.sh TEST.py QUILLMOTH [ARGUMENTS...]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
export PYTHONDONTWRITEBYTECODE=1
test=$1
shift
exec dbus-run-session -- /usr/bin/python3 "$here/$test" "$@"
