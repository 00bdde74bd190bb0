#!/bin/bash
# Draws the same picture twice, once through OpenGL 3.3 core and once through
# OpenGL ES 3.0 (TIPTOE_GLES=1), and passes when the two match within a small
# per-pixel tolerance (imagediff's defaults).
# Usage: gles_parity.sh IMAGEDIFF WORKDIR PROGRAM ARGS...
# In ARGS, "{}" stands for the PNG to write and "{data}" for a fresh data
# folder of that run (both runs must start from the same archive).
imagediff=$1
work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"
run() {  # run DIALECT TIPTOE_GLES
  local out="$work/$1.png" data="$work/$1-data" args=() a
  for a in "${cmd[@]}"; do
    a="${a//\{data\}/$data}"
    args+=("${a//\{\}/$out}")
  done
  TIPTOE_GLES=$2 "${args[@]}" >"$work/$1.log" 2>&1 || { cat "$work/$1.log"; echo "the $1 run failed"; exit 1; }
  grep -h "offscreen\|window " "$work/$1.log" | head -1
}
cmd=("$@")
run gl 0
run es 1
grep -q "OpenGL ES" "$work/es.log" || { echo "the ES run did not get an OpenGL ES context"; exit 1; }
"$imagediff" "$work/gl.png" "$work/es.png"
