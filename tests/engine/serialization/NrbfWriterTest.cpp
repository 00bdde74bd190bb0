/*
 * Checks the writer mostly by reading back what it wrote. Recorded samples go from bytes to graph
 * and back to bytes, and must come out identical. A graph built by hand goes the other way, graph
 * to bytes to graph, and is compared by structure. The last test feeds the writer graphs that
 * contradict themselves and expects an error result, with a boxed variant of one of them that must
 * succeed.
 */
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/NrbfReader.h"
#include "tests/engine/serialization/NrbfTestUtil.h"

namespace tiptoe {
namespace {

using test::LoadNrbfFixture;

struct RoundTrip {
  const char* file;
  size_t streamSize;
};

// The number is the length the loaded file is resized to before comparing, so anything after the
// stream itself is left out of the byte comparison.
const RoundTrip kRoundTrips[] = {
    {"tvarney_primitives.dat", 352},
    {"tvarney_empty_string.dat", 158},
    {"tvarney_game_data.dat", 2194},
    {"tvarney_string_array.dat", 90},
    {"corefx_list_int32_empty.bin", 205},
    {"corefx_list_int32_1to5.bin", 237},
    {"corefx_list_int32_1to5_netcore_early.bin", 322},
    {"corefx_dictionary_int32_string.bin", 1392},
    {"corefx_enum_dayofweek_monday.bin", 58},
    {"corefx_cookie_enum_member.bin", 590},
    {"mono_archive_full.bin", 5125},
    {"mono_player_graph.bin", 4316},
    {"mono_dict_int_item.bin", 1453},
    {"mono_dict_enum_stats.bin", 1440},
    {"mono_dict_empty.bin", 584},
    {"mono_list_item.bin", 373},
    {"mono_holder_misc.bin", 679},
};

TEST(NrbfWriter, RewritesEverySampleAsTheRuntimeWroteIt) {
  for (const RoundTrip& s : kRoundTrips) {
    SCOPED_TRACE(s.file);
    std::vector<uint8_t> original = LoadNrbfFixture(s.file);
    // A missing fixture loads as an empty vector and a short one is padded, both with zeros, so
    // this line alone does not reveal a bad file.
    original.resize(s.streamSize);
    auto graph = NrbfReader::Read(original);
    ASSERT_TRUE(graph.ok()) << graph.error();
    auto written = NrbfWriter::Write(graph.value());
    ASSERT_TRUE(written.ok()) << written.error();
    // Stricter than the graph comparison below, which ignores object ids and indices: here ids and
    // record order must match too.
    EXPECT_EQ(written.value(), original);
    auto reread = NrbfReader::Read(written.value());
    ASSERT_TRUE(reread.ok()) << reread.error();
    std::string why;
    EXPECT_TRUE(test::NrbfGraphMatcher(graph.value(), reread.value()).Match(&why)) << why;
  }
}

TEST(NrbfWriter, CharsAndDecimalsRoundTrip) {
  NrbfGraph g;
  // One character for each UTF-8 length: 1, 2, 3 and 4 bytes.
  std::vector<NrbfValue> chars = {NrbfValue::Char(U'A'), NrbfValue::Char(U'\u00E9'), NrbfValue::Char(U'\u20AC'),
                                  NrbfValue::Char(U'\U0001F600')};
  NrbfValue array = g.AddPrimitiveArray(NrbfPrimitiveType::Char, chars);
  NrbfClassInfo info;
  info.name = "Holder";
  info.libraryName = "lib";
  info.memberNames = {"chars", "amount", "boxed"};
  info.memberTypes = {NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Char),
                      NrbfTypeInfo::Primitive(NrbfPrimitiveType::Decimal), NrbfTypeInfo::Object()};
  // The last char sits in a member declared as object, so its primitive type has to travel with
  // the value. The matcher compares decimals by their text.
  g.SetRoot(g.AddObject(g.AddClass(info), {array, g.AddDecimal("-12.50"), NrbfValue::Char(U'\u00DF')}));
  auto bytes = NrbfWriter::Write(g);
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  auto back = NrbfReader::Read(bytes.value());
  ASSERT_TRUE(back.ok()) << back.error();
  std::string why;
  EXPECT_TRUE(test::NrbfGraphMatcher(g, back.value()).Match(&why)) << why;
  const NrbfObject* read = back->ObjectOf(*back->Member(back->root(), "chars"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->values, chars);
}

TEST(NrbfWriter, InconsistentGraphsAreErrors) {
  NrbfClassInfo info;
  info.name = "C";
  info.libraryName = "lib";
  info.memberNames = {"n"};
  info.memberTypes = {NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32)};

  NrbfGraph wrongType;
  wrongType.SetRoot(wrongType.AddObject(wrongType.AddClass(info), {NrbfValue::Boolean(true)}));
  auto a = NrbfWriter::Write(wrongType);
  ASSERT_FALSE(a.ok());
  EXPECT_EQ(a.error(), "NRBF writer: member C.n holds Boolean where Int32 is declared");

  NrbfGraph wrongCount;
  // One member is declared and no value is given.
  wrongCount.SetRoot(wrongCount.AddObject(wrongCount.AddClass(info), {}));
  EXPECT_FALSE(NrbfWriter::Write(wrongCount).ok());

  NrbfGraph noRoot;
  EXPECT_FALSE(NrbfWriter::Write(noRoot).ok());

  // A struct that holds itself inline would never end.
  NrbfClassInfo selfInfo;
  selfInfo.name = "S";
  selfInfo.libraryName = "lib";
  selfInfo.memberNames = {"self"};
  selfInfo.memberTypes = {NrbfTypeInfo::Class("S", "lib")};
  NrbfGraph cyclic;
  uint32_t cls = cyclic.AddClass(selfInfo);
  // Object(1) names an object that does not exist yet. The holder takes index 0 and the struct
  // added next takes index 1, so the order of these two calls matters.
  NrbfValue holder = cyclic.AddObject(cls, {NrbfValue::Object(1)});
  // The final true marks a value type. Written inline, the path is 0, 1, 1, 1 and so on, until the
  // writer's depth limit stops it.
  cyclic.AddObject(cls, {NrbfValue::Object(1)}, true);
  cyclic.SetRoot(holder);
  auto c = NrbfWriter::Write(cyclic);
  ASSERT_FALSE(c.ok());
  EXPECT_NE(c.error().find("nested deeper"), std::string::npos) << c.error();

  // Declared as object, the same struct is boxed: referenced, so it ends.
  selfInfo.memberTypes = {NrbfTypeInfo::Object()};
  NrbfGraph boxed;
  uint32_t boxedClass = boxed.AddClass(selfInfo);
  NrbfValue top = boxed.AddObject(boxedClass, {NrbfValue::Object(1)});
  boxed.AddObject(boxedClass, {NrbfValue::Object(1)}, true);
  boxed.SetRoot(top);
  auto b = NrbfWriter::Write(boxed);
  ASSERT_TRUE(b.ok()) << b.error();
  EXPECT_TRUE(NrbfReader::Read(b.value()).ok());
}

}  // namespace
}  // namespace tiptoe
