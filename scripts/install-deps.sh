#!/usr/bin/env bash
# Installs the Debian packages Tiptoe builds and runs with. Safe to run again:
# apt-get skips what is already there. Needs root (or sudo) on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-14 glslang-tools python3
  libglm-dev libbullet-dev libsdl2-dev libsdl2-mixer-dev
  libsimdjson-dev nlohmann-json3-dev libstb-dev libfreetype-dev
  libgl-dev libegl-dev libgles-dev libgl1-mesa-dri
  fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
