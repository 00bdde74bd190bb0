#!/usr/bin/env bash
# Builds the suite and the programs it runs with AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs every test; any sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
ctest --preset asan
