#!/usr/bin/env bash
# Installs what Tiptoe needs, builds it with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh ci
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
ctest --preset ci
