#!/bin/sh
# Plays one row of tests/game/level/fingers/floors.txt in the real program,
# headless, and passes when the run's last state line is the one the row's
# end means: the success screen for a walk out, the revive screen for a danger.
# Usage: play_floor.sh TIPTOE DATA_DIR FINGER START END [SKILLS]
exe=$1
data=$2
finger=$3
start=$4
end=$5
skills=$6
case "$start" in
  *[!0-9]*) where="--plot $start" ;;
  *) where="--level $start" ;;
esac
case "$end" in
  exit | exit-guide | exit-both) want=SettlementSucceed ;;
  seen | sleeper | laser | grid | fall) want=Revive ;;
  *) echo "no end \"$end\" (exit, exit-guide, exit-both, seen, sleeper, laser, grid, fall)"; exit 1 ;;
esac
rm -rf "$data"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# As a player types it: no --frames, so the run goes on until the finger has
# lifted and the run is won or lost.
# shellcheck disable=SC2086
"$exe" --headless --data-dir "$data" $where \
  --finger "$(dirname "$0")/../game/level/fingers/$finger.json" ${skills:+--skill "$skills"} >"$out"
status=$?
cat "$out"
last=$(grep '^state ' "$out" | tail -n 1)
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status"
  exit 1
fi
if [ "$last" != "state $want" ]; then
  echo "ended in \"$last\", not \"state $want\""
  exit 1
fi
