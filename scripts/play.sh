#!/usr/bin/env bash
# Installs what Tiptoe needs, builds it and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
exec ./build/release/tiptoe "$@"
