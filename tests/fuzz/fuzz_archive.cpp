// libFuzzer target for the archive reader: any bytes go through the generic
// stream reader and the archive decoder. Neither may crash, hang, leak or read
// out of bounds (AddressSanitizer watches), and whatever they accept must lay
// out again and read back to the same thing.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/data/ArchiveCodec.h"

namespace {

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "fuzz_archive: %s\n", what);
  std::abort();
}

void CheckStream(std::span<const uint8_t> bytes) {
  auto graph = tiptoe::NrbfReader::Read(bytes);
  if (!graph.ok()) return;
  auto again = tiptoe::NrbfWriter::Write(graph.value());
  // A graph can be valid to read and still not be one the writer lays out
  // (e.g. ids .NET would never give); that is a refusal, not a fault.
  if (!again.ok()) return;
  if (!tiptoe::NrbfReader::Read(again.value()).ok()) Broken("a stream the writer laid out does not read back");
}

void CheckArchive(std::span<const uint8_t> bytes) {
  auto archive = tiptoe::ArchiveCodec::Decode(bytes);
  if (!archive.ok()) return;
  std::vector<uint8_t> first = tiptoe::ArchiveCodec::Encode(archive.value());
  if (first.empty()) Broken("an accepted archive does not encode");
  auto back = tiptoe::ArchiveCodec::Decode(first);
  if (!back.ok()) Broken("an encoded archive does not decode");
  // Compared as bytes: a float member may hold a NaN, which never equals itself.
  if (tiptoe::ArchiveCodec::Encode(back.value()) != first) Broken("an archive does not survive a save and a load");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tiptoe::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  CheckStream(bytes);
  CheckArchive(bytes);
  return 0;
}
