#!/bin/sh
# Installs the build into a fresh prefix, then starts the installed program
# from / with a home of its own: it must find its content under the prefix
# (not the source tree) and keep the player's archive in the per-user data
# folder. Usage: installed_run.sh CMAKE BUILD_DIR WORKDIR
cmake=$1
build=$2
work=$3
rm -rf "$work"
mkdir -p "$work/home"
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
for f in bin/tiptoe share/tiptoe/resources/Settings/Layers.json share/applications/tiptoe.desktop \
         share/icons/hicolor/128x128/apps/tiptoe.png; do
  [ -e "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
log="$work/run.log"
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/data" "$work/prefix/bin/tiptoe" --headless --frames 60) >"$log" 2>&1
status=$?
cat "$log"
[ "$status" -eq 0 ] || { echo "the installed program ended with status $status"; exit 1; }
grep -q "content from $work/prefix/share/tiptoe/resources," "$log" || { echo "content not found under the prefix"; exit 1; }
[ -s "$work/home/data/Tiptoe/Tiptoe/CharacterData" ] || { echo "no archive in the per-user data folder"; exit 1; }
echo "the installed program ran from / with its content and its data folder"
