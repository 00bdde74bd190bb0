#!/usr/bin/env bash
# Fuzzes the player archive's reader (libFuzzer + AddressSanitizer) for the
# given number of seconds (default 60), seeded with the sample streams.
#   scripts/fuzz-archive.sh [seconds] [--install]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-args.sh
shared="${TIPTOE_SHARED_DIR:-../shared}"
exec bash scripts/fuzz.sh archive "$seconds" "$install" 65536 \
  tests/fixtures/nrbf/*.bin tests/fixtures/nrbf/*.dat "$shared"/nrbf-samples/*.bin "$shared"/nrbf-samples/*.dat
