#!/bin/sh
# Plays a whole plot package in the program from one walk finger, each success
# screen's close button starting the next stage, to the reward screen and back
# to the main screen. Passes when every stage was won (one SettlementSucceed
# each, no failure on the way), every press found its control, and the coins
# grew by exactly the package's reward.
# Usage: package_walk.sh TIPTOE WORK_DIR TYPE STAGES REWARD FRAMES PRESSES [SKILLS]
# (SKILLS as the program's --skill, in Playing seconds from the start.)
exe=$1 work=$2 type=$3 stages=$4 reward=$5 frames=$6 presses=$7 skills=$8
rm -rf "$work"
mkdir -p "$work"
walk="$(dirname "$0")/../game/level/fingers/walks/$(echo "$type" | tr 'A-Z' 'a-z')_package.json"
"$exe" --headless --frames "$frames" --plot "$type/1" --data-dir "$work/data" --finger "$walk" --press "$presses" ${skills:+--skill "$skills"} \
  2>/dev/null >"$work/out.txt" || { cat "$work/out.txt"; echo "the run failed (a press found no control?)"; exit 1; }
# A fresh archive starts with the coins of its first run, read from the program itself.
"$exe" --headless --frames 1 --data-dir "$work/fresh" 2>/dev/null >"$work/fresh.txt" || exit 1
start=$(sed -n 's/^progress .* coins \([0-9]*\) .*/\1/p' "$work/fresh.txt")
coins=$(sed -n 's/^progress .* coins \([0-9]*\) .*/\1/p' "$work/out.txt")
won=$(grep -c '^state SettlementSucceed$' "$work/out.txt")
status=0
[ "$won" = "$stages" ] || { echo "won $won of $stages stages"; status=1; }
grep -q '^state Revive$' "$work/out.txt" && { echo "the agent was caught on the way"; status=1; }
[ "$(tail -n 2 "$work/out.txt" | head -n 1)" = "state GameMain" ] || { echo "did not end on the main screen"; status=1; }
[ "$coins" = "$((start + reward))" ] || { echo "coins $start -> $coins, expected +$reward once"; status=1; }
[ $status = 0 ] || cat "$work/out.txt"
exit $status
