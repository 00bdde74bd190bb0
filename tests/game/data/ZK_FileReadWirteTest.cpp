#include "game/data/ZK_FileReadWirte.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/ArchiveCodec.h"
#include "tests/engine/serialization/NrbfTestUtil.h"
#include "tests/game/data/ArchiveTestData.h"

namespace tiptoe {
namespace {

namespace fs = std::filesystem;

class ArchiveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string; afterwards it holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "tiptoe-archive-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    _path = (_dir / "CharacterData").string();
    _file.Init(_path);
  }
  void TearDown() override {
    // The error_code overload reports a failed cleanup without throwing, so leftovers cannot fail
    // a test that passed.
    std::error_code ec;
    fs::remove_all(_dir, ec);
  }

  void Put(const fs::path& p, const std::vector<uint8_t>& bytes) {
    // The stream closes when Put returns, so the bytes are on file before the next Read opens it.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> Get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Directory iteration has no fixed order, so the names are sorted to compare equal to a literal
  // list.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(_dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path _dir;
  std::string _path;
  ZK_FileReadWirte _file;
};

TEST_F(ArchiveFileTest, MissingOrEmptyFileReadsAsNothingWithoutComplaint) {
  LogCapture log;
  EXPECT_FALSE(_file.Read().has_value());
  EXPECT_EQ(Files(), std::vector<std::string>{"CharacterData"});  // created empty, as the game always did
  EXPECT_EQ(fs::file_size(_path), 0u);
  // The first call met no file and this one meets the empty file it created; both must count as
  // "no archive yet", not as damage.
  EXPECT_FALSE(_file.Read().has_value());
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(ArchiveFileTest, SavesAndReadsBack) {
  const ArchivedData_Character full = test::FullArchive();
  ASSERT_TRUE(_file.Wirte(full));
  EXPECT_EQ(Files(), std::vector<std::string>{"CharacterData"});  // no temporary left behind
  EXPECT_EQ(Get(_path), ArchiveCodec::Encode(full));
  auto back = _file.Read();
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(*back == full);

  ArchivedData_Character changed = full;
  changed._moneyNumber = 1;
  // An absent list must come back absent, not as an empty one. This second save also covers
  // replacing an existing archive.
  changed._skillArchiveInfoList.reset();
  ASSERT_TRUE(_file.Wirte(changed));
  // Comparing the optional directly also fails when nothing was read, so no separate has_value
  // check is needed.
  EXPECT_TRUE(_file.Read() == changed);
}

TEST_F(ArchiveFileTest, ReadsTheArchiveMonoWrote) {
  Put(_path, test::LoadNrbfFixture("mono_archive_full.bin"));
  auto read = _file.Read();
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(*read == test::MonoSampleArchive());
}

TEST_F(ArchiveFileTest, UnreadableFilesAreLoggedAndSetAsideWithoutLosingOlderOnes) {
  std::vector<uint8_t> mono = test::LoadNrbfFixture("mono_archive_full.bin");
  std::vector<uint8_t> flipped = mono;
  flipped[0] ^= 0xFF;  // the header's record type
  // The root class record's member count, right after its name, made absurd.
  std::vector<uint8_t> absurd = mono;
  const std::string rootName = "ArchivedData_Character";
  auto name = std::search(absurd.begin(), absurd.end(), rootName.begin(), rootName.end());
  ASSERT_NE(name, absurd.end());
  // The four bytes become FF FF FF 7F, which little-endian is 2147483647, the largest positive
  // 32-bit count. A decoder must reject it without trying to reserve room for that many members.
  std::fill_n(name + static_cast<ptrdiff_t>(rootName.size()), 4, uint8_t{0xFF});
  *(name + static_cast<ptrdiff_t>(rootName.size()) + 3) = 0x7F;
  const std::vector<uint8_t> damaged[] = {
      std::vector<uint8_t>(mono.begin(), mono.begin() + 2000),  // cut short
      {'n', 'o', 't', ' ', 'a', 'n', ' ', 'a', 'r', 'c', 'h', 'i', 'v', 'e'},
      test::LoadNrbfFixture("mono_player_graph.bin"),  // a valid stream, but not an archive
      flipped,
      absurd,
  };
  // Names are handed out in order of damage: the first has no number, the next gets .1. The loop
  // therefore relies on files from earlier rounds still being in the folder.
  const char* asideNames[] = {"CharacterData.unreadable", "CharacterData.unreadable.1", "CharacterData.unreadable.2",
                              "CharacterData.unreadable.3", "CharacterData.unreadable.4"};
  for (size_t i = 0; i < std::size(damaged); ++i) {
    Put(_path, damaged[i]);
    // A new capture each round keeps the earlier rounds' errors out of the comparison below.
    LogCapture log;
    EXPECT_FALSE(_file.Read().has_value()) << i;
    // Decoding the same bytes directly supplies the expected message, so the test follows the
    // codec's wording instead of fixing its own.
    auto expectedError = ArchiveCodec::Decode(damaged[i]);
    ASSERT_FALSE(expectedError.ok());
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"~~~读取文件:" + expectedError.error()}) << i;
    EXPECT_FALSE(fs::exists(_path)) << i;
    EXPECT_EQ(Get(_dir / asideNames[i]), damaged[i]) << i;
  }
  // The first save after that writes a fresh archive; the damaged files stay.
  ASSERT_TRUE(_file.Wirte(ArchivedData_Character{}));
  EXPECT_TRUE(_file.Read() == ArchivedData_Character{});
  // Five set-aside files plus the new archive.
  EXPECT_EQ(Files().size(), 6u);
  // Checked again at the end, because a later round or the save could have overwritten an earlier
  // file.
  for (size_t i = 0; i < std::size(damaged); ++i) EXPECT_EQ(Get(_dir / asideNames[i]), damaged[i]);
}

// Only bytes that were read and found damaged are set aside. A file that could
// not be read at all stays where it is, named in one line, and a FIFO in its
// place must not hold the start.
TEST_F(ArchiveFileTest, AnArchiveThatCannotBeReadStaysWhereItIs) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"folder", [](const std::string& p) { fs::create_directory(p); }, "Is a directory"},
      {"no permission",
       [this](const std::string& p) {
         Put(p, test::LoadNrbfFixture("mono_archive_full.bin"));
         fs::permissions(p, fs::perms::none);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    if (std::string(c.name) == "no permission" && ::geteuid() == 0) continue;  // root reads anything
    c.make(_path);
    LogCapture log;
    EXPECT_FALSE(_file.Read().has_value()) << c.name;
    EXPECT_EQ(_file.lastFault(), ZK_FileReadWirte::ReadFault::Unavailable) << c.name;
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u) << c.name;
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find(c.reason), std::string::npos) << log.Texts(LogLevel::Error)[0];
    EXPECT_EQ(Files(), std::vector<std::string>{"CharacterData"}) << c.name;
    std::error_code ec;
    fs::permissions(_path, fs::perms::owner_all, ec);
    fs::remove_all(_path);
  }
}

TEST_F(ArchiveFileTest, AFailedWriteKeepsTheOldArchive) {
  const ArchivedData_Character old = test::MonoSampleArchive();
  ASSERT_TRUE(_file.Wirte(old));
  const std::vector<uint8_t> before = Get(_path);
  // A file-size limit makes the write fail part way, as a full disk would; in a
  // child process so the limit does not reach the test runner.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // SIGXFSZ would by default kill the child; ignored, it lets the write return an error that Wirte
  // can handle. The child leaves through _exit, which skips destructors and TearDown, so it cannot
  // delete the folder the parent still needs.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 100 bytes, so the test relies on the encoded full archive being
    // longer than that.
    rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    LogCapture log;
    bool wrote = _file.Wirte(test::FullArchive());
    bool logged = log.Count("~~~Archive not saved: ") == 1;
    ::_exit(!wrote && logged ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // False if a signal ended the child, in which case the exit status would mean nothing.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail and log as it should";
  EXPECT_EQ(Get(_path), before);
  EXPECT_EQ(Files(), std::vector<std::string>{"CharacterData"});
  EXPECT_TRUE(_file.Read() == old);

  // Nowhere to write at all.
  ZK_FileReadWirte nowhere;
  nowhere.Init((_dir / "missing-folder" / "CharacterData").string());
  LogCapture log;
  EXPECT_FALSE(nowhere.Wirte(old));
  EXPECT_EQ(log.Count("~~~Archive not saved: "), 1u);
}

TEST_F(ArchiveFileTest, KillingASaverAtAnyMomentLeavesAReadableArchive) {
  ArchivedData_Character first = test::FullArchive();
  // The saver keeps money equal to the game count; so does the archive it starts from,
  // since a saver killed before its first save leaves this one in place.
  first._gameNumber = 0;
  first._moneyNumber = 0;
  ASSERT_TRUE(_file.Wirte(first));
  // The fixed seed repeats the same delays on each run, though scheduling still varies where the
  // kill lands.
  std::mt19937 random(12345);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int rounds = 0;
  while (std::chrono::steady_clock::now() < deadline && rounds < 40) {
    ++rounds;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves as fast as it can; archives alternate in size so the file's length changes too.
      Log::SetEcho(false);
      ArchivedData_Character d = test::FullArchive();
      // Has no exit: the child stays here until the parent kills it, so it cannot fall through
      // into the parent's checks.
      for (int i = 1;; ++i) {
        d._gameNumber = i;
        d._moneyNumber = i;
        // Odd rounds add one entry and even rounds remove it again, so the list switches between
        // two lengths and is not drained.
        if (i % 2) d._taskUidList->push_back(i); else d._taskUidList->pop_back();
        _file.Wirte(d);
      }
    }
    // Waits 0 to 30 ms; the short end can strike before the first save, the long end after many.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's end guarantees no save is still running when the parent reads.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    LogCapture log;
    auto read = _file.Read();
    ASSERT_TRUE(read.has_value()) << "round " << rounds << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    // Equal numbers show the archive comes from one single save, not a mix of two.
    EXPECT_EQ(read->_moneyNumber, read->_gameNumber);
    // Read moves a damaged file to this name, so its presence would reveal a torn save.
    EXPECT_FALSE(fs::exists(_path + ".unreadable"));
  }
  // Makes a very slow machine fail instead of passing after a handful of kills.
  EXPECT_GE(rounds, 10);
}

}  // namespace
}  // namespace tiptoe
