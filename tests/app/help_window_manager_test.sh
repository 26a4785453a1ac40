#!/usr/bin/env bash
# The help window beside the modal dialog under a real window manager (openbox unless told), on a
# display of its own so that the manager touches no other test's windows.
# Usage: help_window_manager_test.sh QUILLMOTH [WINDOW_MANAGER]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$here/accessibility_test.sh" help_window_manager_test.py "$1" "${2:-openbox}"
