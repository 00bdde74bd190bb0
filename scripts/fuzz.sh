#!/usr/bin/env bash
# Builds one libFuzzer target with clang (libFuzzer + AddressSanitizer) and runs
# it for the given number of seconds, seeded from the given files. Findings land
# in build/fuzz/findings-NAME/; the corpus grows in build/fuzz/corpus-NAME/ and
# is reused by the next run. Called by the scripts/fuzz-*.sh wrappers:
#   scripts/fuzz.sh NAME SECONDS INSTALL MAX_LEN SEED...
# INSTALL 1 first installs clang-14 and its libFuzzer runtime (Debian packages
# clang-14, libclang-rt-14-dev); the project's default install does not need them.
set -euo pipefail
cd "$(dirname "$0")/.."

name=$1 seconds=$2 install=$3 max_len=$4
shift 4

if [ "$install" -eq 1 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
fi

CXX_BIN="$(command -v clang++-14 || command -v clang++ || true)"
CC_BIN="$(command -v clang-14 || command -v clang || true)"
if [ -z "$CXX_BIN" ] || [ -z "$CC_BIN" ]; then
  echo "fuzz-$name: clang is not installed (run with --install, or apt-get install clang-14 libclang-rt-14-dev)" >&2
  exit 1
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    "$CXX_BIN" -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  echo "fuzz-$name: clang has no libFuzzer runtime (run with --install, or apt-get install libclang-rt-14-dev)" >&2
  exit 1
fi

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$CC_BIN" -DCMAKE_CXX_COMPILER="$CXX_BIN" \
  -DTIPTOE_FUZZ=ON -DTIPTOE_TESTS=OFF -DTIPTOE_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$name" -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))"

corpus="$build/corpus-$name"
findings="$build/findings-$name"
mkdir -p "$corpus" "$findings"
for seed in "$@"; do
  [ -f "$seed" ] && cp -n "$seed" "$corpus/" 2>/dev/null || true
done

echo "fuzz-$name: running for ${seconds}s"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" "$build/fuzz_$name" \
  -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$corpus"
