/*
 * Checks that ArchiveCodec reads and writes the save archive in the byte format of .NET's
 * BinaryFormatter (NRBF). A stream written by Mono is decoded and compared with the matching
 * sample archive, and the sample is encoded and compared with Mono's bytes. Further tests send
 * archives through Encode and Decode, with sub-records present, empty or absent. The rejection
 * cases patch that same Mono stream at fixed offsets or names, so they depend on its exact layout.
 */
#include "game/data/ArchiveCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/engine/serialization/NrbfTestUtil.h"
#include "tests/game/data/ArchiveTestData.h"

namespace tiptoe {
namespace {

using test::LoadNrbfFixture;

std::vector<uint8_t> MonoArchive() { return LoadNrbfFixture("mono_archive_full.bin"); }

TEST(ArchiveCodec, ReadsTheArchiveMonoWrote) {
  auto decoded = ArchiveCodec::Decode(MonoArchive());
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  const ArchivedData_Character& d = decoded.value();
  const ArchivedData_Character expected = test::MonoSampleArchive();
  // Piece by piece first, so a failure says where.
  EXPECT_EQ(d._recordMinute, 29012345.5);
  EXPECT_EQ(d._languageIndex, 3);
  EXPECT_EQ(d._textLanguageType, ELanguage::CN);
  EXPECT_EQ(d._moneyNumber, 4321);
  EXPECT_FALSE(d._guideInfo.has_value());
  EXPECT_EQ(d._levelUnlockInfo, expected._levelUnlockInfo);
  EXPECT_EQ(d._itemData, expected._itemData);
  EXPECT_EQ(d._skinArchiveInfo, expected._skinArchiveInfo);
  EXPECT_EQ(d._TrailingArchiveInfo, expected._TrailingArchiveInfo);
  EXPECT_EQ(d._skillArchiveInfoList, expected._skillArchiveInfoList);
  EXPECT_EQ(d._plotPackageArchiveInfoDic, expected._plotPackageArchiveInfoDic);
  EXPECT_EQ(d._signInData, expected._signInData);
  EXPECT_EQ(d._taskUidList, expected._taskUidList);
  // Compares the whole archive as well, for members without a line of their own above, such as
  // _keyNumber.
  EXPECT_TRUE(d == expected);
}

// What we write must read like what Mono wrote: same records, names, types,
// library and ids. The one difference is the sign-in list's capacity: the
// sample built it from a copy (capacity 7, one change since), while ours is
// sized as by seven Adds (capacity 8, version 7, the spare slot the enum's zero).
TEST(ArchiveCodec, WritesTheLayoutMonoWrites) {
  std::vector<uint8_t> expected = MonoArchive();
  // These offsets hold for this one fixture only. The three asserts below stop the test if the
  // fixture changes, before wrong bytes are patched.
  const size_t version = 4423, arrayLength = 4984, messageEnd = 5124;
  ASSERT_EQ(expected[version], 1);
  ASSERT_EQ(expected[arrayLength], 7);
  ASSERT_EQ(expected[messageEnd], 0x0B);
  expected[version] = 7;
  expected[arrayLength] = 8;
  // ClassWithId, id -61, metadata -54 (the first ESignInState record), value__ 0.
  const uint8_t spare[] = {0x01, 0xC3, 0xFF, 0xFF, 0xFF, 0xCA, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  // The spare element goes in front of the end record, which has to stay last. It adds 1 + 4 + 4 +
  // 4 = 13 bytes; the ids are little-endian, so C3 FF FF FF is -61 (0xC3 = 195 = 256 - 61). Both
  // patched bytes lie before this point, so the insertion does not move them.
  expected.insert(expected.begin() + static_cast<ptrdiff_t>(messageEnd), std::begin(spare), std::end(spare));

  EXPECT_EQ(ArchiveCodec::Encode(test::MonoSampleArchive()), expected);
}

TEST(ArchiveCodec, FullArchiveRoundTripsAndRewritesToTheSameBytes) {
  const ArchivedData_Character full = test::FullArchive();
  std::vector<uint8_t> bytes = ArchiveCodec::Encode(full);
  EXPECT_LT(bytes.size(), 8u * 1024u);
  auto back = ArchiveCodec::Decode(bytes);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(back.value() == full);
  // Encoding must be repeatable: the decoded copy has to give the same bytes, which can also show
  // a difference that operator== does not look at.
  EXPECT_EQ(ArchiveCodec::Encode(back.value()), bytes);
}

TEST(ArchiveCodec, AbsentAndEmptyStayApart) {
  ArchivedData_Character fresh;
  auto back = ArchiveCodec::Decode(ArchiveCodec::Encode(fresh));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(back.value() == fresh);
  EXPECT_FALSE(back->_skinArchiveInfo || back->_skillArchiveInfoList || back->_plotPackageArchiveInfoDic ||
               back->_signInData || back->_taskUidList || back->_guideInfo);
  EXPECT_EQ(back->_textLanguageType, ELanguage::CN);

  // Created but empty: lists, the map and sub-records with empty lists (two
  // empty lists share one array in the stream, as in .NET).
  ArchivedData_Character empty;
  // emplace() makes a member present with nothing in it, which must not come back as absent.
  empty._skillArchiveInfoList.emplace();
  empty._plotPackageArchiveInfoDic.emplace();
  empty._taskUidList.emplace();
  empty._signInData.emplace();
  empty._TrailingArchiveInfo.emplace();
  empty._skinArchiveInfo.emplace();
  auto again = ArchiveCodec::Decode(ArchiveCodec::Encode(empty));
  ASSERT_TRUE(again.ok()) << again.error();
  EXPECT_TRUE(again.value() == empty);
  // Must be an ASSERT: the next line dereferences one of these optionals.
  ASSERT_TRUE(again->_skillArchiveInfoList && again->_plotPackageArchiveInfoDic && again->_taskUidList);
  EXPECT_TRUE(again->_skillArchiveInfoList->empty());

  // Some present, some not.
  ArchivedData_Character mixed = test::FullArchive();
  // Absent members now stand between present ones, so a null must not shift the members read after
  // it.
  mixed._levelUnlockInfo.reset();
  mixed._plotPackageArchiveInfoDic.reset();
  mixed._taskUidList.reset();
  auto mixedBack = ArchiveCodec::Decode(ArchiveCodec::Encode(mixed));
  ASSERT_TRUE(mixedBack.ok()) << mixedBack.error();
  EXPECT_TRUE(mixedBack.value() == mixed);
}

/// The `n`th occurrence of `from` in `bytes` replaced by `to` (same length).
std::vector<uint8_t> Replace(std::vector<uint8_t> bytes, const std::string& from, const std::string& to, int n = 0) {
  auto it = bytes.begin();
  for (int i = 0; i <= n; ++i) {
    // Later rounds start one byte past the last match, so n = 0 is the first occurrence and n = 1
    // the second. A miss returns at once, so it + 1 never steps beyond the end.
    it = std::search(i == 0 ? bytes.begin() : it + 1, bytes.end(), from.begin(), from.end());
    EXPECT_NE(it, bytes.end()) << from;
    if (it == bytes.end()) return bytes;
  }
  // Equal lengths matter because strings in the stream carry a length prefix and SetByte() relies
  // on fixed offsets.
  std::copy(to.begin(), to.end(), it);
  return bytes;
}

std::vector<uint8_t> SetByte(std::vector<uint8_t> bytes, size_t offset, uint8_t was, uint8_t now) {
  // Checking the old value shows when an offset no longer fits the fixture. The offset itself must
  // lie inside bytes.
  EXPECT_EQ(bytes[offset], was) << offset;
  bytes[offset] = now;
  return bytes;
}

TEST(ArchiveCodec, RejectsAnythingButTheArchivesOwnRecords) {
  const std::vector<uint8_t> mono = MonoArchive();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // Each patch changes one thing and leaves the rest readable. Byte 1226 goes from 8 (Int32) to 11
  // (Single), both four bytes wide; byte 2181 raises a list's size from 5 to 9 while its array has
  // 8 items; byte 4075 turns key 2 into a second key 1.
  const Case cases[] = {
      {"another program's stream", LoadNrbfFixture("mono_player_graph.bin"),
       "the root holds SaveDemo.Player where ArchivedData_Character is expected"},
      {"a bare list", LoadNrbfFixture("corefx_list_int32_1to5.bin"), "the root holds System.Collections.Generic.List`1"},
      {"a sub-record of another class", Replace(mono, "SItemData", "TItemData", 1),
       "ArchivedData_Character._itemData holds TItemData where SItemData is expected"},
      {"a missing member", Replace(mono, "_isVibrate", "_isVibratf"), "ArchivedData_Character has no member _isVibrate"},
      {"a member of another type", SetByte(mono, 1226, 8, 11), "SLevelUnlockInfo._cardIndex is not of type Int32"},
      {"another enum", Replace(mono, "ELanguage", "FLanguage", 1),
       "ArchivedData_Character._textLanguageType is not an ELanguage value"},
      {"a list of another item type", Replace(mono, "List`1[[SSkillArchiveInfo", "List`1[[SSkillArchiveInfp", 1),
       "ArchivedData_Character._skillArchiveInfoList is not a List<SSkillArchiveInfo>"},
      {"a list longer than its items", SetByte(mono, 2181, 5, 9), "beyond its 8 items"},
      {"a repeated dictionary key", SetByte(mono, 4075, 2, 1),
       "ArchivedData_Character._plotPackageArchiveInfoDic holds the key 1 twice"},
      {"a truncated file", std::vector<uint8_t>(mono.begin(), mono.begin() + 3000), "NRBF: stream ends inside"},
      {"an empty input", {}, "NRBF: "},
  };
  for (const Case& c : cases) {
    auto r = ArchiveCodec::Decode(c.bytes);
    ASSERT_FALSE(r.ok()) << c.name;
    // The expected text may stand anywhere in the message, so a case can name just the part that
    // matters to it.
    EXPECT_NE(r.error().find(c.error), std::string::npos) << c.name << ": " << r.error();
  }
}

}  // namespace
}  // namespace tiptoe
