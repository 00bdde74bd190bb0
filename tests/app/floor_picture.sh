#!/bin/bash
# Draws one shipped floor as the program plays it (offscreen, small, a few
# seconds in, nobody touching the screen) and passes when the picture matches
# the one committed under tests/fixtures/pictures within a small per-pixel
# tolerance (imagediff's defaults): a change meant to make drawing faster
# must leave the floors looking the same.
# Usage: floor_picture.sh IMAGEDIFF WORKDIR REFERENCE.png PROGRAM ARGS...
# With TIPTOE_UPDATE_PICTURES=1 the reference is written afresh instead:
# look at every picture before committing it.
imagediff=$1
work=$2
reference=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
out="$work/floor.png"
[ -n "$TIPTOE_UPDATE_PICTURES" ] && out="$reference"
"$@" --headless --no-state-lines --size 180x320 --frames 100 --data-dir "$work/data" --screenshot "$out" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; echo "the run failed"; exit 1; }
[ -n "$TIPTOE_UPDATE_PICTURES" ] && { echo "wrote $reference"; exit 0; }
[ -f "$reference" ] || { echo "no picture at $reference (TIPTOE_UPDATE_PICTURES=1 makes one)"; exit 1; }
"$imagediff" "$reference" "$out"
