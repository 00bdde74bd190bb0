#!/bin/sh
# Every quoted include in the tests and benchmarks names its header by the
# path from the source root ("tests/game/player/AgentFixture.h"), so a reader
# sees at once that a header is a test helper, and a short name cannot quietly
# pick up a file that happens to sit beside the includer.
# Usage: check_include_paths.sh SOURCE_ROOT
cd "$1" || exit 2
bad=$(find tests bench -name '*.h' -o -name '*.cpp' | sort | while read -r file; do
  grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | while IFS= read -r line; do
    header=$(printf '%s\n' "$line" | sed 's/^[^"]*"\([^"]*\)".*/\1/')
    [ -f "$header" ] || echo "$file:${line%%:*}: \"$header\" is not a path from the source root"
  done
done)
if [ -n "$bad" ]; then
  printf '%s\n' "$bad"
  exit 1
fi
echo "every include in tests/ and bench/ names a path from the source root"
