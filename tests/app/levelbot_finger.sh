#!/bin/sh
# levelbot's candidate for a floor whose plain walk fails, a walk that stands
# still a while, must win that floor when the program plays it as a finger.
# Usage: levelbot_finger.sh LEVELBOT TIPTOE WORK_DIR FLOOR LEVEL
bot=$1
exe=$2
work=$3
floor=$4
level=$5
rm -rf "$work"
mkdir -p "$work"
"$bot" --floor "$floor" --out "$work/walk.json" | tee "$work/bot.txt" || exit 1
grep -q "waiting walk wins" "$work/bot.txt" || { echo "no waiting walk found for $floor"; exit 1; }
last=$("$exe" --headless --frames 1200 --level "$level" --data-dir "$work/data" --finger "$work/walk.json" 2>/dev/null |
  grep '^state ' | tail -n 1)
[ "$last" = "state SettlementSucceed" ] || { echo "the program ended the walk in \"$last\""; exit 1; }
