#!/bin/sh
# Records a scripted run of the program, replays it headless twice, once more
# drawn offscreen with one render thread and once with three, and passes when
# all four end in the same state lines and the same state hash as the run; and
# the same for a run recorded in the window (SDL's offscreen driver).
# A window run records the fresh random seed it drew.
# Usage: record_replay.sh TIPTOE WORK_DIR
exe=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fingers="$(dirname "$0")/../game/level/fingers"
"$exe" --headless --frames 500 --level 18 --data-dir "$work/data" --finger "$fingers/c2_l08.json" --skill reducer@1 \
  --record "$work/run.json" --state-hash 2>/dev/null | grep -v '^\[' >"$work/recorded.txt" || exit 1
grep -q '^state-hash ' "$work/recorded.txt" || { echo "no state hash printed"; exit 1; }
status=0
for run in 1 2 3 4; do
  case $run in
    3) extra="--screenshot $work/three.png"; threads=3 ;;
    4) extra="--screenshot $work/one.png"; threads=1 ;;
    *) extra=""; threads="" ;;
  esac
  # shellcheck disable=SC2086
  LP_NUM_THREADS=$threads "$exe" --headless --replay "$work/run.json" --state-hash $extra 2>/dev/null |
    grep -v '^\[' >"$work/replay$run.txt"
  if ! cmp -s "$work/recorded.txt" "$work/replay$run.txt"; then
    echo "replay $run ${extra:+($extra, $threads render threads) }ended otherwise:"
    diff "$work/recorded.txt" "$work/replay$run.txt"
    status=1
  fi
done
cat "$work/recorded.txt"
# A run in the window, its frames as long as the window makes them, steered by
# a mouse drag, replayed headless.
"$exe" --frames 200 --level 2 --data-dir "$work/window-data" --record "$work/window.json" --state-hash \
  --input-script "$(dirname "$0")/../fixtures/app/window_drag.json" 2>"$work/window.err" | grep -v '^\[' >"$work/window.txt"
if grep -q "cannot open a window" "$work/window.err"; then
  echo "no window here: the window run is left out"
else
  "$exe" --headless --replay "$work/window.json" --state-hash 2>/dev/null | grep '^state-hash' >"$work/window-replay.txt"
  if ! cmp -s "$work/window.txt" "$work/window-replay.txt"; then
    echo "the window's run replayed headless ended otherwise:"
    diff "$work/window.txt" "$work/window-replay.txt"
    status=1
  fi
  # Each start in the window draws its own random numbers, and the recording
  # keeps the seed it drew so that the replay above could draw the same.
  "$exe" --frames 1 --data-dir "$work/window-data" --record "$work/again.json" 2>/dev/null >/dev/null
  first=$(grep -o '"seed": *"[0-9]*"' "$work/window.json")
  again=$(grep -o '"seed": *"[0-9]*"' "$work/again.json")
  if [ -z "$first" ] || [ "$first" = "$again" ]; then
    echo "window runs should each record a seed of their own: '$first', '$again'"
    status=1
  fi
fi
# A headless run keeps the one fixed seed.
grep -q '"seed": *"24301"' "$work/run.json" || { echo "the headless recording lacks the fixed seed"; status=1; }
# A replay plays only what it recorded.
if "$exe" --headless --replay "$work/run.json" --finger "$fingers/c2_l08.json" 2>/dev/null; then
  echo "a replay took a finger of its own"
  status=1
fi
exit $status
