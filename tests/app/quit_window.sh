#!/bin/sh
# Opens the game's window, then asks it to quit the way a desktop session does
# (SDL turns SIGTERM into the same quit event as the window's close button)
# and passes when the game leaves its loop and exits with status 0.
# Usage: quit_window.sh TIPTOE DATA_DIR
exe=$1
data=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$exe" --data-dir "$data" >"$log" 2>&1 &
pid=$!
waited=0
until grep -q '^\[info\] window ' "$log"; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    cat "$log"
    echo "the game ended before its window opened (status $status)"
    exit 1
  fi
  waited=$((waited + 1))
  if [ "$waited" -gt 300 ]; then
    kill -KILL "$pid"
    cat "$log"
    echo "no window after 30 s"
    exit 1
  fi
  sleep 0.1
done
sleep 1  # a few frames of play
kill -TERM "$pid"
waited=0
while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
  waited=$((waited + 1))
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "the game still ran 10 s after the quit"
  exit 1
fi
wait "$pid"
status=$?
echo "exit status after the quit: $status"
exit "$status"
