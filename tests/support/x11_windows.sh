# Finding the windows of a program under test on an X display by their titles, for the keyboard
# end-to-end tests (sourced; they call fail themselves). Uses xdotool.

# The on-screen windows titled exactly $1. A search can fail with BadWindow when a window closes
# while xdotool looks at it, so that counts as "none yet" and the callers ask again.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }

# Waits for a window whose whole title is $1 and gives it the keyboard focus.
focus_window() {
  local id=
  for _ in $(seq 300); do
    id=$(windows_titled "$1" | head -n 1)
    [ -n "$id" ] && xdotool windowfocus --sync "$id" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no window titled '$1'"
}

# Waits until no window titled $1 is on screen, so that the next keys reach the main dialog.
wait_gone() {
  local empty=0
  for _ in $(seq 200); do
    if [ -z "$(windows_titled "$1")" ]; then
      empty=$((empty + 1))
      [ "$empty" -ge 2 ] && return 0  # twice in a row, since a failed search also looks empty
    else
      empty=0
    fi
    sleep 0.1
  done
  fail "the window titled '$1' did not close"
}
