/*
 * Builds .NET lists, dictionaries and enums as object graphs and compares the written bytes with
 * streams stored as fixtures, then checks how the reader side parses generic type names and
 * refuses wrong shapes. Each byte test follows one path: a fresh NrbfGraph, a builder on top of
 * it, SetRoot, then Write and a comparison with the fixture. An exact match depends on details
 * that a reader would not notice, such as spare capacity, hash sizes and which objects are shared.
 * These details therefore have tests of their own as well.
 */
#include "engine/serialization/NrbfDotNetBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/NrbfDotNetReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestUtil.h"

namespace tiptoe {
namespace {

using test::LoadNrbfFixture;

// The library name for the SaveDemo types. It becomes part of the written bytes, also inside
// generic type names, so it has to match the fixtures character for character.
const std::string kGen = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A refused graph is recorded as a test failure with its reason and gives an empty vector, so the
// calling test goes on to its comparison without touching a missing value.
std::vector<uint8_t> Write(const NrbfGraph& g) {
  auto bytes = NrbfWriter::Write(g);
  EXPECT_TRUE(bytes.ok()) << bytes.error();
  return bytes.ok() ? bytes.value() : std::vector<uint8_t>{};
}

// Adds one SaveDemo.Item object to the graph and returns the value that refers to it. Names, types
// and values are parallel lists, so a new member must go to the same position in all three. Using
// the returned value twice refers to one object; calling Item twice makes two.
NrbfValue Item(NrbfGraph& g, int id, const char* name, float weight) {
  NrbfClassInfo info;
  info.name = "SaveDemo.Item";
  info.libraryName = kGen;
  info.memberNames = {"id", "name", "weight"};
  info.memberTypes = {NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), NrbfTypeInfo::String(),
                      NrbfTypeInfo::Primitive(NrbfPrimitiveType::Single)};
  return g.AddObject(g.AddClass(info), {NrbfValue::Int32(id), g.AddString(name), NrbfValue::Single(weight)});
}

// Objects built with the .NET conventions must come out byte for byte as the
// runtime wrote the same objects.
TEST(NrbfDotNetBuilder, BuildsTheRuntimesOwnBytes) {
  const NrbfDotNetType int32 = NrbfDotNetType::Primitive(NrbfPrimitiveType::Int32);
  const NrbfDotNetType item = NrbfDotNetType::UserClass("SaveDemo.Item", kGen);
  {
    NrbfGraph g;
    NrbfDotNetBuilder b(g);
    // Five items get an array of 8 slots, as ListCapacity gives for 5, so the three unused slots
    // are part of the bytes compared.
    g.SetRoot(b.List(int32, {NrbfValue::Int32(1), NrbfValue::Int32(2), NrbfValue::Int32(3), NrbfValue::Int32(4),
                             NrbfValue::Int32(5)}));
    EXPECT_EQ(Write(g), LoadNrbfFixture("corefx_list_int32_1to5.bin"));
  }
  {
    NrbfGraph g;
    NrbfDotNetBuilder b(g);
    g.SetRoot(b.List(int32, {}));
    EXPECT_EQ(Write(g), LoadNrbfFixture("corefx_list_int32_empty.bin"));
  }
  {
    NrbfGraph g;
    NrbfDotNetBuilder b(g);
    g.SetRoot(b.Dictionary(int32, NrbfDotNetType::String(),
                           {{NrbfValue::Int32(1), g.AddString("test")}, {NrbfValue::Int32(2), g.AddString("another test")}}));
    EXPECT_EQ(Write(g), LoadNrbfFixture("corefx_dictionary_int32_string.bin"));
  }
  {
    NrbfGraph g;
    NrbfDotNetBuilder b(g);
    g.SetRoot(b.Enum(NrbfDotNetType::SystemEnum("System.DayOfWeek"), 1));
    EXPECT_EQ(Write(g), LoadNrbfFixture("corefx_enum_dayofweek_monday.bin"));
  }
  {
    NrbfGraph g;
    NrbfDotNetBuilder b(g);
    // The empty braces make a default value, which stands for null: key 2 is present and has no
    // item.
    g.SetRoot(b.Dictionary(int32, item, {{NrbfValue::Int32(1), Item(g, 1, "Lockpick", 0.1f)}, {NrbfValue::Int32(2), {}}}));
    EXPECT_EQ(Write(g), LoadNrbfFixture("mono_dict_int_item.bin"));
  }
  {
    NrbfGraph g;
    NrbfDotNetBuilder b(g);
    g.SetRoot(b.Dictionary(int32, item, {}));
    EXPECT_EQ(Write(g), LoadNrbfFixture("mono_dict_empty.bin"));
  }
  {
    NrbfGraph g;
    NrbfDotNetBuilder b(g);
    const NrbfDotNetType difficulty = NrbfDotNetType::UserEnum("SaveDemo.Difficulty", kGen);
    // The value type is described by hand, with names, types and values in the same order: hp 50,
    // accuracy 0.6, alive true.
    NrbfClassInfo stats;
    stats.name = "SaveDemo.Stats";
    stats.libraryName = kGen;
    stats.memberNames = {"hp", "accuracy", "alive"};
    stats.memberTypes = {NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), NrbfTypeInfo::Primitive(NrbfPrimitiveType::Double),
                         NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean)};
    NrbfValue value = g.AddObject(g.AddClass(stats), {NrbfValue::Int32(50), NrbfValue::Double(0.6), NrbfValue::Boolean(true)});
    g.SetRoot(b.Dictionary(difficulty, NrbfDotNetType::UserClass("SaveDemo.Stats", kGen), {{b.Enum(difficulty, 1), value}}));
    EXPECT_EQ(Write(g), LoadNrbfFixture("mono_dict_enum_stats.bin"));
  }
  {
    NrbfGraph g;
    NrbfDotNetBuilder b(g);
    NrbfValue knife = Item(g, 7, "Knife", 0.5f);
    // The same knife value stands at both ends with a null between, so the third element must be
    // written as a reference to the first and not as a second item.
    g.SetRoot(b.List(item, {knife, {}, knife}));
    EXPECT_EQ(Write(g), LoadNrbfFixture("mono_list_item.bin"));
  }
}

TEST(NrbfDotNetBuilder, EmptyListsShareOneArrayAndDictionariesOneComparer) {
  NrbfGraph g;
  NrbfDotNetBuilder b(g);
  const NrbfDotNetType int32 = NrbfDotNetType::Primitive(NrbfPrimitiveType::Int32);
  NrbfValue first = b.List(int32, {});
  NrbfValue second = b.List(int32, {});
  NrbfValue filled = b.List(int32, {NrbfValue::Int32(1)});
  // Member returns a pointer, so the values are compared through it. They are equal when they
  // refer to the same object, which is what sharing means here; two arrays with equal content
  // would differ.
  EXPECT_EQ(*g.Member(first, "_items"), *g.Member(second, "_items"));
  EXPECT_NE(*g.Member(first, "_items"), *g.Member(filled, "_items"));
  NrbfValue d1 = b.Dictionary(int32, int32, {});
  NrbfValue d2 = b.Dictionary(int32, int32, {{NrbfValue::Int32(1), NrbfValue::Int32(2)}});
  EXPECT_EQ(*g.Member(d1, "Comparer"), *g.Member(d2, "Comparer"));
  // Objects of one type share one class, so the writer reuses its record.
  EXPECT_EQ(g.ObjectOf(first)->info, g.ObjectOf(filled)->info);
}

TEST(NrbfDotNetBuilder, CapacityAndBucketGrowth) {
  // Capacity starts at 4 and doubles until the items fit: 5 needs 8, 9 needs 16 and 33 needs 64.
  // An empty list stays at 0.
  const std::pair<size_t, int32_t> capacities[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {33, 64}};
  for (auto [count, capacity] : capacities) EXPECT_EQ(NrbfDotNetBuilder::ListCapacity(count), capacity) << count;
  // The size grows in steps from 3, each time to a prime at least double the last: 3, 7, 17, 37.
  // So 8 entries give 17, although the prime 11 would hold them.
  const std::pair<size_t, int32_t> buckets[] = {{0, 0}, {1, 3}, {3, 3}, {4, 7}, {7, 7}, {8, 17}, {17, 17}, {18, 37}, {90, 197}};
  for (auto [count, size] : buckets) EXPECT_EQ(NrbfDotNetBuilder::DictionaryHashSize(count), size) << count;
}

TEST(NrbfDotNetReader, GenericArgumentNames) {
  // Only the type name of each argument is returned; the assembly part after its first comma is
  // dropped.
  EXPECT_EQ(NrbfDotNetReader::GenericArguments("System.Collections.Generic.List`1[[SSkillArchiveInfo, Tiptoe, "
                                               "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"),
            std::vector<std::string>{"SSkillArchiveInfo"});
  // A comma inside nested brackets belongs to the inner type, so the second argument ends at the
  // comma before z and keeps its own brackets.
  EXPECT_EQ(NrbfDotNetReader::GenericArguments("D`2[[A, x],[B`1[[C, y]], z]]"), (std::vector<std::string>{"A", "B`1[[C, y]]"}));
  EXPECT_EQ(NrbfDotNetReader::GenericDefinition("D`2[[A, x],[B, z]]"), "D`2");
  EXPECT_TRUE(NrbfDotNetReader::GenericArguments("Plain").empty());
  // Malformed names give the same empty list as a type without arguments, so a caller cannot tell
  // the two apart by the result.
  for (const char* bad : {"L`1[[A, x]", "L`1[A]", "L`1[[A, x]]junk]", "L`1[", "L`1[]"})
    EXPECT_TRUE(NrbfDotNetReader::GenericArguments(bad).empty()) << bad;
}

TEST(NrbfDotNetReader, RejectsMisshapenContainers) {
  NrbfGraph g;
  NrbfDotNetBuilder b(g);
  const NrbfDotNetType int32 = NrbfDotNetType::Primitive(NrbfPrimitiveType::Int32);
  NrbfValue list = b.List(int32, {NrbfValue::Int32(1)});
  // Each reader is handed a value of another kind: a list as a dictionary, a bare number as a list
  // and a list as an enum. All three must return an error.
  EXPECT_FALSE(NrbfDotNetReader::ReadDictionary(g, list).ok());
  EXPECT_FALSE(NrbfDotNetReader::ReadList(g, NrbfValue::Int32(3)).ok());
  EXPECT_FALSE(NrbfDotNetReader::ReadEnum(g, list).ok());
  // A _size beyond the array.
  NrbfClassInfo info = g.classInfo(g.ObjectOf(list)->info);
  // One item gets an array of 4 slots, so a stated size of 5 is the smallest that runs past it.
  // The array itself is the genuine one, which leaves the size as the only fault.
  NrbfValue liar = g.AddObject(g.AddClass(info), {*g.Member(list, "_items"), NrbfValue::Int32(5), NrbfValue::Int32(1)});
  auto r = NrbfDotNetReader::ReadList(g, liar);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("beyond its 4 items"), std::string::npos) << r.error();
}

}  // namespace
}  // namespace tiptoe
