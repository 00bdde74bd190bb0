#!/bin/sh
# Validates every shader text the GL backend compiles (written by shaderdump)
# with the Khronos reference compiler, for one dialect: gl33 (GLSL 3.30 core,
# the desktop) or es30 (GLSL ES 3.00, phones). Each file must compile alone;
# the vertex and fragment stage of each build must also link together.
# Usage: check_shaders.sh SHADERDUMP gl33|es30 WORKDIR
dump=$1
dialect=$2
work=$3
if ! command -v glslangValidator >/dev/null 2>&1; then
  echo "glslangValidator not found (Debian: glslang-tools)"
  exit 0
fi
rm -rf "$work"
"$dump" "$work" || exit 1
status=0
count=0
for vert in "$work/$dialect"/*.vert; do
  frag="${vert%.vert}.frag"
  if ! out=$(glslangValidator -l "$vert" "$frag" 2>&1); then
    echo "$out"
    echo "FAILED: $(basename "${vert%.vert}") ($dialect)"
    status=1
  fi
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no shaders written"; exit 1; }
echo "$count shader builds checked for $dialect"
exit $status
