#!/bin/sh
# Runs the program on broken, hostile or absurd input the way a user, an
# attacker or a broken install would, and passes when every run ends the sound
# way: the expected exit status, one line saying why, nothing hung, nothing lost.
# Usage: bad_input_runs.sh TIPTOE RESOURCES
exe=$1
resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

# expect STATUS FRAGMENT ARGS...: one run, stopped after 30 s if it hangs.
expect() {
  want=$1
  fragment=$2
  shift 2
  timeout -s KILL 30 "$exe" --headless --no-state-lines "$@" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$fragment" "$work/err"; then
    echo "FAILED: $* -> status $status (wanted $want and \"$fragment\")"
    head -5 "$work/err"
    failed=1
  fi
}

mkdir -p "$work/data"
printf '{"strokes": [[[1e999, 10, 20]]]}' >"$work/huge-number.json"
mkfifo "$work/fifo"
head -c 5000000 /dev/zero >"$work/big.json"
expect 2 "number overflow" --data-dir "$work/data" --finger "$work/huge-number.json"
expect 2 "not a regular file" --data-dir "$work/data" --finger /dev/zero
expect 2 "not a regular file" --data-dir "$work/data" --finger "$work/fifo"
expect 2 "allowed" --data-dir "$work/data" --finger "$work/big.json"
expect 2 "MoreCoin" --data-dir "$work/data" --ad MoreCoin:-5
expect 2 "--level: the main line has levels 1.." --data-dir "$work/data" --level 2147483647
expect 2 "--plot: the Space package has levels 1.." --data-dir "$work/data" --plot Space/99
expect 2 "no skin with that Uid" --data-dir "$work/data" --ad BossSkin:999
expect 2 "no trail with that ID" --data-dir "$work/data" --ad UnlockTail:999
expect 2 "no folder $work/missing" --data-dir "$work/data" --screenshot "$work/missing/shot.png"
mkdir "$work/empty"
expect 2 "holds no game content" --data-dir "$work/data" --resources "$work/empty"

# A damaged table stops the start before the archive is opened: its bytes stay.
expect 0 "" --data-dir "$work/data" --frames 20
cp "$work/data/CharacterData" "$work/archive-before"
cp -r "$resources" "$work/broken"
printf '{"1": {' >"$work/broken/Json/TableText.json"
expect 1 "Json/TableText.json is not valid JSON at line 1" --data-dir "$work/data" --resources "$work/broken"
cp "$resources/Json/TableText.json" "$work/broken/Json/TableText.json"
rm "$work/broken/Json/TableChapter.json"
expect 1 "TableChapter" --data-dir "$work/data" --resources "$work/broken"
cmp -s "$work/data/CharacterData" "$work/archive-before" || { echo "FAILED: a broken table changed the archive"; failed=1; }

# An archive that cannot be read is kept where it is, and the start does not hang on it.
mkdir "$work/fifo-data"
mkfifo "$work/fifo-data/CharacterData"
expect 0 "not a regular file" --data-dir "$work/fifo-data" --frames 20
[ -p "$work/fifo-data/CharacterData" ] && [ ! -e "$work/fifo-data/CharacterData.unreadable" ] ||
  { echo "FAILED: the FIFO archive was moved or replaced"; failed=1; }

# SIGTERM and SIGINT stop a headless run cleanly, with the archive written.
for signal in TERM INT; do
  rm -rf "$work/signal-data"
  "$exe" --headless --no-state-lines --frames 100000000 --data-dir "$work/signal-data" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  kill -"$signal" "$pid"
  waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
    waited=$((waited + 1))
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "FAILED: SIG$signal did not stop the headless run"
    failed=1
  fi
  wait "$pid"
  status=$?
  want=143
  [ "$signal" = INT ] && want=130
  [ "$status" -eq "$want" ] || { echo "FAILED: SIG$signal ended with status $status, not $want"; failed=1; }
  [ -s "$work/signal-data/CharacterData" ] || { echo "FAILED: no archive after SIG$signal"; failed=1; }
done

[ "$failed" -eq 0 ] && echo "every bad input ended soundly"
exit "$failed"
