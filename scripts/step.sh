# Sourced by CI's scripts. step NAME COMMAND...: runs the command, then prints how long it took,
# and returns its status.
step() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "== $name took $((SECONDS - start)) s"
  return "$status"
}
