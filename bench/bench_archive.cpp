// Cost of saving and loading the player archive: the game writes it at the end
// of any frame that changed it, so encoding must stay far below a frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/ArchiveCodec.h"
#include "game/data/ZK_FileReadWirte.h"
#include "tests/game/data/ArchiveTestData.h"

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

/// An archive file in a private temporary folder, removed afterwards.
class ArchiveFile {
 public:
  ArchiveFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tiptoe-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) _dir = pattern;
    file.Init((_dir / "CharacterData").string());
  }
  ~ArchiveFile() {
    std::error_code ec;
    if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
  }
  tiptoe::ZK_FileReadWirte file;

 private:
  std::filesystem::path _dir;
};

// The start-up read: open, read whole, decode.
void BM_ReadArchiveFile(benchmark::State& state) {
  tiptoe::Log::SetEcho(false);
  ArchiveFile archive;
  if (!archive.file.Wirte(tiptoe::test::FullArchive())) {
    state.SkipWithError("the archive could not be written");
    return;
  }
  for (auto _ : state) {
    auto read = archive.file.Read();
    if (!read) state.SkipWithError("the archive did not read back");
    benchmark::DoNotOptimize(&read);
  }
}
BENCHMARK(BM_ReadArchiveFile);

// A save as the frame loop does it: encode, write a temporary, flush it to the
// device, rename it over the archive. The flush dominates and depends on the disk.
void BM_SaveArchiveFile(benchmark::State& state) {
  tiptoe::Log::SetEcho(false);
  ArchiveFile archive;
  const tiptoe::ArchivedData_Character data = tiptoe::test::FullArchive();
  for (auto _ : state) {
    if (!archive.file.Wirte(data)) state.SkipWithError("the archive could not be written");
  }
}
BENCHMARK(BM_SaveArchiveFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
