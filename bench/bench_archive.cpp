// Cost of saving and loading the player archive: the game writes it at the end
// of any frame that changed it, so encoding must stay far below a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/data/ArchiveCodec.h"
#include "game/data/ArchiveTestData.h"

namespace {

void BM_EncodeFullArchive(benchmark::State& state) {
  const tiptoe::ArchivedData_Character archive = tiptoe::test::FullArchive();
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> encoded = tiptoe::ArchiveCodec::Encode(archive);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.counters["archive_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeFullArchive);

void BM_DecodeFullArchive(benchmark::State& state) {
  const std::vector<uint8_t> encoded = tiptoe::ArchiveCodec::Encode(tiptoe::test::FullArchive());
  for (auto _ : state) {
    auto decoded = tiptoe::ArchiveCodec::Decode(encoded);
    if (!decoded.ok()) state.SkipWithError(decoded.error().c_str());
    benchmark::DoNotOptimize(&decoded);
  }
  state.counters["archive_bytes"] = static_cast<double>(encoded.size());
}
BENCHMARK(BM_DecodeFullArchive);

}  // namespace

BENCHMARK_MAIN();
