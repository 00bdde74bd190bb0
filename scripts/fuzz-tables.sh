#!/usr/bin/env bash
# Fuzzes the table reader (libFuzzer + AddressSanitizer) for the given number
# of seconds (default 60), seeded with the shipped tables.
#   scripts/fuzz-tables.sh [seconds] [--install]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-args.sh
exec bash scripts/fuzz.sh tables "$seconds" "$install" 262144 resources/Json/*.json tests/fixtures/tables/*.json
