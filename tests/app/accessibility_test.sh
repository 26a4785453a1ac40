#!/usr/bin/env bash
# Runs the AT-SPI test of the dialogs in a D-Bus session of its own, which starts the
# accessibility bus for GTK's bridge. Debian's python3-gi is for Debian's own interpreter.
# Usage: accessibility_test.sh QUILLMOTH
set -euo pipefail
exec dbus-run-session -- /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility_test.py" "$1"
