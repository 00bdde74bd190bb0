#!/usr/bin/env bash
# Builds the archive reader's fuzz target with clang (libFuzzer + AddressSanitizer)
# and runs it for the given number of seconds (default 60), seeded with the
# sample streams. Findings land in build/fuzz/findings/; the corpus grows in
# build/fuzz/corpus/ and is reused by the next run.
#   scripts/fuzz-archive.sh [seconds] [--install]
# --install first installs clang-14 and its libFuzzer runtime (Debian packages
# clang-14, libclang-rt-14-dev); the project's default install does not need them.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
install=0
for arg in "$@"; do
  case "$arg" in
    --install) install=1 ;;
    ''|*[!0-9]*) echo "usage: scripts/fuzz-archive.sh [seconds] [--install]" >&2; exit 2 ;;
    *) seconds="$arg" ;;
  esac
done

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
  echo "fuzz-archive: clang is not installed (run with --install, or apt-get install clang-14 libclang-rt-14-dev)" >&2
  exit 1
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    "$CXX_BIN" -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  echo "fuzz-archive: clang has no libFuzzer runtime (run with --install, or apt-get install libclang-rt-14-dev)" >&2
  exit 1
fi

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$CC_BIN" -DCMAKE_CXX_COMPILER="$CXX_BIN" \
  -DTIPTOE_FUZZ=ON -DTIPTOE_TESTS=OFF -DTIPTOE_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_archive -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))"

corpus="$build/corpus"
findings="$build/findings"
mkdir -p "$corpus" "$findings"
shared="${TIPTOE_SHARED_DIR:-../shared}"
for seed in tests/fixtures/nrbf/*.bin tests/fixtures/nrbf/*.dat "$shared"/nrbf-samples/*.bin "$shared"/nrbf-samples/*.dat; do
  [ -f "$seed" ] && cp -n "$seed" "$corpus/" 2>/dev/null || true
done

echo "fuzz-archive: running for ${seconds}s"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" "$build/fuzz_archive" \
  -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$corpus"
