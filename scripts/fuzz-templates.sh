#!/usr/bin/env bash
# Fuzzes template parsing and building (libFuzzer + AddressSanitizer) for the
# given number of seconds (default 60), seeded with the shipped prefabs and
# floors.
#   scripts/fuzz-templates.sh [seconds] [--install]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-args.sh
shopt -s globstar nullglob
exec bash scripts/fuzz.sh templates "$seconds" "$install" 262144 \
  resources/Prefab/**/*.json resources/Level/Formal/*.json tests/fixtures/templates/**/*.json
