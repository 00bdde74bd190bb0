// Archives exchanged with Mono's own BinaryFormatter over the game's C# classes
// (tests/game/data/mono/TiptoeArchive.cs): Mono reads what we write and writes
// what we read, byte for byte. Skipped when mono or mcs is not installed
// (Debian packages mono-runtime and mono-mcs).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/ArchiveCodec.h"
#include "tests/game/data/ArchiveTestData.h"

namespace tiptoe {
namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::vector<uint8_t> Load(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Save(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class MonoInterop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!OnPath("mono") || !OnPath("mcs")) return;
    std::string pattern = (fs::temp_directory_path() / "tiptoe-mono-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    _dir = pattern;
    const fs::path source = fs::path(TIPTOE_SOURCE_DIR) / "tests/game/data/mono/TiptoeArchive.cs";
    _compiled = Run("mcs -out:" + Quote(_dir / "Tiptoe.exe") + " " + Quote(source));
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    if (!_dir.empty()) fs::remove_all(_dir, ec);
  }
  void SetUp() override {
    if (_dir.empty()) GTEST_SKIP() << "mono or mcs is not installed";
    ASSERT_TRUE(_compiled) << "mcs could not compile the archive classes: " << MonoLog();
  }

  static std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }
  /// Runs a command with its output kept in log.txt; true when it exited with 0.
  static bool Run(const std::string& command) {
    return std::system((command + " >" + Quote(_dir / "log.txt") + " 2>&1").c_str()) == 0;
  }
  static bool Mono(const std::string& args) { return Run("mono " + Quote(_dir / "Tiptoe.exe") + " " + args); }
  static std::string MonoLog() {
    std::vector<uint8_t> log = Load(_dir / "log.txt");
    return std::string(log.begin(), log.end());
  }

  static inline fs::path _dir;
  static inline bool _compiled = false;
};

TEST_F(MonoInterop, WeReadWhatMonoWritesAndWriteTheSameBytes) {
  ASSERT_TRUE(Mono("write " + Quote(_dir / "mono.bin"))) << MonoLog();
  const std::vector<uint8_t> mono = Load(_dir / "mono.bin");
  auto read = ArchiveCodec::Decode(mono);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_TRUE(read.value() == test::FullArchive());
  EXPECT_EQ(ArchiveCodec::Encode(test::FullArchive()), mono);
}

TEST_F(MonoInterop, MonoReadsWhatWeWrite) {
  // Mono reads our bytes into its classes and writes them again; what comes
  // back is what we wrote, so every value arrived and nothing was added.
  ArchivedData_Character fresh;  // every sub-record, list and map absent
  const ArchivedData_Character archives[] = {test::FullArchive(), test::MonoSampleArchive(), fresh};
  for (const ArchivedData_Character& archive : archives) {
    const std::vector<uint8_t> ours = ArchiveCodec::Encode(archive);
    Save(_dir / "ours.bin", ours);
    ASSERT_TRUE(Mono("copy " + Quote(_dir / "ours.bin") + " " + Quote(_dir / "copy.bin"))) << MonoLog();
    const std::vector<uint8_t> copy = Load(_dir / "copy.bin");
    EXPECT_EQ(copy, ours);
    auto back = ArchiveCodec::Decode(copy);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(back.value() == archive);
  }
}

}  // namespace
}  // namespace tiptoe
