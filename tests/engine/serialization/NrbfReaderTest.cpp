/*
 * Decodes stored .NET binary streams and checks the resulting graphs, then feeds the reader
 * damaged, absurd and oversized input. The sample table drives the tests that run over every
 * fixture: full decoding, truncation at each length and flipped bytes. Tests of single samples go
 * through Decoded, which reads the file once and gives short ways to members, strings, lists and
 * enums. Hand-made streams cover faults that the fixtures do not contain, and each must come back
 * as an error with a telling message. Equality of values that refer to objects means the same
 * object, so many checks prove sharing and not just equal content.
 */
#include "engine/serialization/NrbfReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/serialization/NrbfDotNetReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestUtil.h"

namespace tiptoe {
namespace {

using test::LoadNrbfFixture;
using test::NrbfBytes;

// One fixture and the facts checked about it. streamSize is less than fileSize when bytes follow
// the end of the stream.
struct Sample {
  const char* file;
  size_t fileSize;
  size_t streamSize;  // up to and including MessageEnd
  const char* rootClass;  // "" for an array root
};

// An entry added here also takes part in the truncation and flipped byte tests. In
// tvarney_primitives.dat the stream ends at 352 of 3021 bytes, leaving 2669 that the reader must
// ignore.
const Sample kSamples[] = {
    {"tvarney_primitives.dat", 3021, 352, "TestData.Primitives"},
    {"tvarney_empty_string.dat", 159, 158, "TestData.Entity"},
    {"tvarney_game_data.dat", 2194, 2194, "TestData.GameData"},
    {"tvarney_string_array.dat", 90, 90, ""},
    {"corefx_list_int32_empty.bin", 205, 205,
     "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
     "PublicKeyToken=b77a5c561934e089]]"},
    {"corefx_list_int32_1to5.bin", 237, 237,
     "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
     "PublicKeyToken=b77a5c561934e089]]"},
    {"corefx_list_int32_1to5_netcore_early.bin", 322, 322,
     "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
     "PublicKeyToken=b77a5c561934e089]]"},
    {"corefx_dictionary_int32_string.bin", 1392, 1392,
     "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
     "PublicKeyToken=b77a5c561934e089],[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
     "PublicKeyToken=b77a5c561934e089]]"},
    {"corefx_enum_dayofweek_monday.bin", 58, 58, "System.DayOfWeek"},
    {"corefx_cookie_enum_member.bin", 590, 590, "System.Net.Cookie"},
    {"mono_archive_full.bin", 5125, 5125, "ArchivedData_Character"},
    {"mono_player_graph.bin", 4316, 4316, "SaveDemo.Player"},
    {"mono_dict_int_item.bin", 1453, 1453,
     "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
     "PublicKeyToken=b77a5c561934e089],[SaveDemo.Item, gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"},
    {"mono_dict_enum_stats.bin", 1440, 1440,
     "System.Collections.Generic.Dictionary`2[[SaveDemo.Difficulty, gen, Version=0.0.0.0, Culture=neutral, "
     "PublicKeyToken=null],[SaveDemo.Stats, gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"},
    {"mono_dict_empty.bin", 584, 584,
     "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
     "PublicKeyToken=b77a5c561934e089],[SaveDemo.Item, gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"},
    {"mono_list_item.bin", 373, 373,
     "System.Collections.Generic.List`1[[SaveDemo.Item, gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"},
    {"mono_holder_misc.bin", 679, 679, "Chk.Holder"},
};

/// A decoded sample with shortcuts for reading its members.
class Decoded {
 public:
  // A failed read is recorded as a test failure and leaves an empty graph, so the test runs on and
  // its later lookups fail too.
  explicit Decoded(const std::string& file) : _bytes(LoadNrbfFixture(file)) {
    auto result = NrbfReader::Read(_bytes);
    EXPECT_TRUE(result.ok()) << file << ": " << result.error();
    if (result.ok()) _graph = std::move(result.value());
  }
  const NrbfGraph& g() const { return _graph; }
  NrbfValue root() const { return _graph.root(); }
  // A missing member fails the test and yields a default value, so chained lookups need no null
  // checks. The value is a copy, but what it refers to stays in this object's graph.
  NrbfValue M(const NrbfValue& v, const char* name) const {
    const NrbfValue* m = _graph.Member(v, name);
    EXPECT_NE(m, nullptr) << "no member " << name;
    return m ? *m : NrbfValue();
  }
  // The fallback text matches no string expected in these tests, so a wrong kind of value also
  // fails the comparison that follows.
  std::string Str(const NrbfValue& v) const {
    const std::string* s = _graph.StringOf(v);
    EXPECT_NE(s, nullptr) << "not a string";
    return s ? *s : std::string("<not a string>");
  }
  // Returns the raw array, spare slots and nulls included, as a reference into the graph, so the
  // Decoded must outlive it. The fallback is static because a reference to a local vector would
  // dangle.
  const std::vector<NrbfValue>& Elements(const NrbfValue& v) const {
    static const std::vector<NrbfValue> kNone;
    const NrbfObject* o = _graph.ObjectOf(v);
    EXPECT_TRUE(o && o->kind == NrbfObject::Kind::Array) << "not an array";
    return o && o->kind == NrbfObject::Kind::Array ? o->values : kNone;
  }
  // Reads a .NET List object down to its real items, unlike Elements: for the list of 1 to 5 this
  // gives 5 values where the array behind it has 8.
  std::vector<NrbfValue> List(const NrbfValue& v) const {
    auto items = NrbfDotNetReader::ReadList(_graph, v);
    EXPECT_TRUE(items.ok()) << items.error();
    return items.ok() ? items.value() : std::vector<NrbfValue>{};
  }
  // The result is 64 bits wide whatever the enum is stored as. -999 is none of the values expected
  // in these tests.
  int64_t Enum(const NrbfValue& v) const {
    auto n = NrbfDotNetReader::ReadEnum(_graph, v);
    EXPECT_TRUE(n.ok()) << n.error();
    return n.ok() ? n.value() : -999;
  }
  // Records no failure itself; the placeholder makes the caller's comparison fail and shows up in
  // its message.
  std::string ClassName(const NrbfValue& v) const {
    const NrbfClassInfo* c = _graph.ClassOf(v);
    return c ? c->name : "<not a class object>";
  }

 private:
  std::vector<uint8_t> _bytes;
  NrbfGraph _graph;
};

TEST(NrbfReader, EverySampleDecodesToItsRootAndStopsAtMessageEnd) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.file);
    std::vector<uint8_t> bytes = LoadNrbfFixture(s.file);
    // Has to stop the test on a mismatch, since the prefix below is cut out by streamSize and must
    // lie within the bytes.
    ASSERT_EQ(bytes.size(), s.fileSize);
    auto whole = NrbfReader::Read(bytes);
    ASSERT_TRUE(whole.ok()) << whole.error();
    if (*s.rootClass) {
      const NrbfClassInfo* root = whole->ClassOf(whole->root());
      ASSERT_NE(root, nullptr);
      EXPECT_EQ(root->name, s.rootClass);
    } else {
      EXPECT_NE(whole->ArrayOf(whole->root()), nullptr);
    }
    // The stale tail after MessageEnd is never looked at: the stream alone reads the same.
    std::vector<uint8_t> stream(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(s.streamSize));
    auto alone = NrbfReader::Read(stream);
    ASSERT_TRUE(alone.ok()) << alone.error();
    std::string why;
    // Two graphs from separate reads are compared by structure, and the matcher puts the first
    // difference it reports into why.
    EXPECT_TRUE(test::NrbfGraphMatcher(whole.value(), alone.value()).Match(&why)) << why;
  }
}

// The As calls can return a type wider than the stored one, so Is pins the stored type wherever
// the value alone would not show it.
TEST(NrbfReader, PrimitivesOfEveryType) {
  Decoded d("tvarney_primitives.dat");
  NrbfValue r = d.root();
  EXPECT_TRUE(d.M(r, "bool_v").Is(NrbfPrimitiveType::Boolean) && d.M(r, "bool_v").AsBool());
  EXPECT_EQ(d.M(r, "byte_v").AsUInt64(), 75u);
  EXPECT_TRUE(d.M(r, "sbyte_v").Is(NrbfPrimitiveType::SByte));
  EXPECT_EQ(d.M(r, "sbyte_v").AsInt64(), -39);
  EXPECT_EQ(d.M(r, "short_v").AsInt64(), -30754);
  EXPECT_EQ(d.M(r, "ushort_v").AsUInt64(), 61937u);
  EXPECT_EQ(d.M(r, "int_v").AsInt32(), -2019964829);
  EXPECT_EQ(d.M(r, "uint_v").AsUInt64(), 4082738291u);
  EXPECT_EQ(d.M(r, "long_v").AsInt64(), -9122372936854775843LL);
  // Above the largest signed 64-bit number, so it survives only if it is kept unsigned all the
  // way.
  EXPECT_EQ(d.M(r, "ulong_v").AsUInt64(), 17446744973709521615ULL);
  EXPECT_EQ(d.M(r, "float_v").AsSingle(), 745.01f);
  EXPECT_EQ(d.M(r, "double_v").AsDouble(), 829.0192);
  NrbfValue dec = d.M(r, "decimal_v");
  ASSERT_TRUE(dec.Is(NrbfPrimitiveType::Decimal));
  // Decimals are compared as text: this one has 28 digits, more than a double can hold.
  EXPECT_EQ(d.g().decimalText(dec), "4310865659943.575646355933126");
  EXPECT_TRUE(d.M(r, "datetime_v").Is(NrbfPrimitiveType::DateTime));
  // The raw 64-bit word is kept, with the date's kind in its top two bits and the ticks below, so
  // it is not a plain tick count.
  EXPECT_EQ(d.M(r, "datetime_v").AsUInt64(), 0x800000003C34EB12ULL);
  EXPECT_TRUE(d.M(r, "timespan_v").Is(NrbfPrimitiveType::TimeSpan));
  EXPECT_EQ(d.M(r, "timespan_v").AsInt64(), 324161010);

  Decoded e("tvarney_empty_string.dat");
  // An empty string must come back as a string object and not as null; Str would fail the test on
  // null.
  EXPECT_EQ(e.Str(e.M(e.root(), "entityName")), "");
  EXPECT_EQ(e.M(e.root(), "level").AsInt32(), 1);
  EXPECT_TRUE(e.M(e.root(), "xp").Is(NrbfPrimitiveType::UInt64));
  EXPECT_EQ(e.M(e.root(), "xp").AsUInt64(), 2u);
}

TEST(NrbfReader, StringsNullsAndSharedReferences) {
  Decoded d("tvarney_string_array.dat");
  const auto& items = d.Elements(d.root());
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(d.Str(items[0]), "Hello World");
  EXPECT_EQ(d.Str(items[1]), "This is a test string");
  EXPECT_TRUE(items[2].IsNull());
  EXPECT_EQ(d.Str(items[3]), "");
  for (int i = 4; i <= 6; ++i) EXPECT_TRUE(items[i].IsNull()) << i;  // one ObjectNullMultiple256 record
  EXPECT_EQ(items[7], items[0]);  // the same string object, not an equal copy
  EXPECT_EQ(items[8], items[3]);

  Decoded c("corefx_cookie_enum_member.bin");
  NrbfValue r = c.root();
  // The library name belongs to the class description and not to the single object, so it is
  // reached through ClassOf.
  EXPECT_EQ(c.g().ClassOf(r)->libraryName, "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
  EXPECT_EQ(c.g().ClassOf(r)->memberNames.size(), 21u);
  EXPECT_EQ(c.Str(c.M(r, "m_name")), "host");
  EXPECT_EQ(c.Str(c.M(r, "m_value")), "edge");
  EXPECT_EQ(c.Str(c.M(r, "m_path")), "auth");
  EXPECT_EQ(c.Str(c.M(r, "m_domain")), "dot.net");
  EXPECT_EQ(c.Str(c.M(r, "m_comment")), "");
  // Three members refer to one empty string object, so they are equal as references, while the two
  // members checked next are true nulls.
  EXPECT_EQ(c.M(r, "m_port"), c.M(r, "m_comment"));
  EXPECT_EQ(c.M(r, "m_domainKey"), c.M(r, "m_comment"));
  EXPECT_TRUE(c.M(r, "m_commentUri").IsNull());
  EXPECT_TRUE(c.M(r, "m_port_list").IsNull());
  // An enum held in a member is an object with a class of its own, so its name is checked first
  // and its number is then read out of it.
  EXPECT_EQ(c.ClassName(c.M(r, "m_cookieVariant")), "System.Net.CookieVariant");
  EXPECT_EQ(c.Enum(c.M(r, "m_cookieVariant")), 1);
}

TEST(NrbfReader, NestedClassesStructArraysAndForwardReferences) {
  Decoded d("tvarney_game_data.dat");
  NrbfValue map = d.M(d.root(), "map");
  EXPECT_EQ(d.ClassName(map), "TestData.Map");
  EXPECT_TRUE(d.M(map, "width").Is(NrbfPrimitiveType::UInt32));
  EXPECT_EQ(d.M(map, "width").AsUInt64(), 10u);
  EXPECT_EQ(d.M(map, "height").AsUInt64(), 10u);
  NrbfValue tilesValue = d.M(map, "tiles");
  const NrbfArrayInfo* tiles = d.g().ArrayOf(tilesValue);
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(tiles->binaryArrayType, NrbfBinaryArrayType::Rectangular);
  // The lengths of both dimensions are kept beside the elements, which lie in one flat vector of
  // 10 * 10 = 100.
  EXPECT_EQ(tiles->lengths, (std::vector<int32_t>{10, 10}));
  const auto& cells = d.Elements(tilesValue);
  ASSERT_EQ(cells.size(), 100u);
  // The tiles are structs, so each cell is an object of its own marked as a value type and not a
  // shared reference.
  for (const auto& cell : cells) EXPECT_TRUE(d.g().ObjectOf(cell)->isValueType);
  EXPECT_EQ(d.M(cells[0], "tile_id").AsInt32(), 5);
  EXPECT_EQ(d.M(cells[1], "tile_id").AsInt32(), 1);
  EXPECT_EQ(d.M(cells[9], "tile_id").AsInt32(), 6);
  EXPECT_EQ(d.M(cells[99], "tile_id").AsInt32(), 8);
  EXPECT_EQ(d.M(cells[55], "tile_id").AsInt32(), 0);
  // The entities are referenced from the tiles long before their records appear.
  std::vector<NrbfValue> entities = d.List(d.M(d.root(), "entities"));
  ASSERT_EQ(entities.size(), 2u);
  // The last index runs fastest, so the cell at (2, 3) is element 2 * 10 + 3 = 23. Its neighbour
  // at (2, 4) has no entity and is checked below as null.
  EXPECT_EQ(d.M(cells[2 * 10 + 3], "entity"), entities[0]);
  EXPECT_EQ(d.M(cells[7 * 10 + 7], "entity"), entities[1]);
  EXPECT_EQ(d.ClassName(entities[1]), "TestData.Entity");
  // Both entities hold the same string object as their name.
  EXPECT_EQ(d.M(entities[0], "entityName"), d.M(entities[1], "entityName"));
  EXPECT_TRUE(d.M(cells[2 * 10 + 4], "entity").IsNull());
}

TEST(NrbfReader, ListsOfPrimitivesClassesAndStrings) {
  struct Case {
    const char* file;
    std::vector<int> items;
    // The length of the array behind the list, spare slots included: 8 for the five items, 0 for
    // the empty list.
    size_t arrayLength;
  };
  for (const Case& c : {Case{"corefx_list_int32_1to5.bin", {1, 2, 3, 4, 5}, 8}, Case{"corefx_list_int32_empty.bin", {}, 0},
                        Case{"corefx_list_int32_1to5_netcore_early.bin", {1, 2, 3, 4, 5}, 8}}) {
    SCOPED_TRACE(c.file);
    Decoded d(c.file);
    std::vector<int> items;
    for (const auto& v : d.List(d.root())) {
      EXPECT_TRUE(v.Is(NrbfPrimitiveType::Int32));
      items.push_back(v.AsInt32());
    }
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(d.Elements(d.M(d.root(), "_items")).size(), c.arrayLength);
  }
  Decoded early("corefx_list_int32_1to5_netcore_early.bin");
  // This stream names mscorlib as an ordinary library, so the class is not marked as a system
  // class, yet it must read as the same list. The rfind call with position 0 tests for a prefix.
  EXPECT_FALSE(early.g().ClassOf(early.root())->isSystemClass);
  EXPECT_EQ(early.g().ClassOf(early.root())->libraryName.rfind("mscorlib, ", 0), 0u);

  Decoded d("mono_list_item.bin");
  std::vector<NrbfValue> items = d.List(d.root());
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[1].IsNull());
  // The first and third elements are one knife, not two alike, and the null between them still
  // counts as an item.
  EXPECT_EQ(items[0], items[2]);
  EXPECT_EQ(d.Str(d.M(items[0], "name")), "Knife");
  EXPECT_EQ(d.M(items[0], "id").AsInt32(), 7);
  EXPECT_EQ(d.M(items[0], "weight").AsSingle(), 0.5f);

  Decoded h("mono_holder_misc.bin");
  std::vector<NrbfValue> names = h.List(h.M(h.root(), "names"));
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(h.Str(names[0]), "a");
  EXPECT_EQ(h.Str(names[1]), "b");
  EXPECT_EQ(names[2], names[0]);
}

// Entries are expected in the order in which the stream holds them, and a null value keeps its
// entry. Keys and values are ordinary graph values, so strings, enums and objects in them are read
// with the usual helpers.
TEST(NrbfReader, Dictionaries) {
  Decoded d("corefx_dictionary_int32_string.bin");
  auto pairs = NrbfDotNetReader::ReadDictionary(d.g(), d.root());
  ASSERT_TRUE(pairs.ok()) << pairs.error();
  ASSERT_EQ(pairs->size(), 2u);
  EXPECT_EQ((*pairs)[0].first.AsInt32(), 1);
  EXPECT_EQ(d.Str((*pairs)[0].second), "test");
  EXPECT_EQ((*pairs)[1].first.AsInt32(), 2);
  EXPECT_EQ(d.Str((*pairs)[1].second), "another test");
  // Two entries fit the smallest hash size, 3. The size is a number stored beside the entries and
  // does not tell how many there are.
  EXPECT_EQ(d.M(d.root(), "HashSize").AsInt32(), 3);
  EXPECT_EQ(NrbfDotNetReader::GenericDefinition(d.ClassName(d.M(d.root(), "Comparer"))),
            "System.Collections.Generic.GenericEqualityComparer`1");

  Decoded items("mono_dict_int_item.bin");
  auto itemPairs = NrbfDotNetReader::ReadDictionary(items.g(), items.root());
  ASSERT_TRUE(itemPairs.ok()) << itemPairs.error();
  ASSERT_EQ(itemPairs->size(), 2u);
  EXPECT_EQ(items.Str(items.M((*itemPairs)[0].second, "name")), "Lockpick");
  // An exact comparison is right here, because the stream holds the float's own bits and nothing
  // is rounded on the way.
  EXPECT_EQ(items.M((*itemPairs)[0].second, "weight").AsSingle(), 0.1f);
  EXPECT_EQ((*itemPairs)[1].first.AsInt32(), 2);
  EXPECT_TRUE((*itemPairs)[1].second.IsNull());

  Decoded stats("mono_dict_enum_stats.bin");
  auto statPairs = NrbfDotNetReader::ReadDictionary(stats.g(), stats.root());
  ASSERT_TRUE(statPairs.ok()) << statPairs.error();
  ASSERT_EQ(statPairs->size(), 1u);
  // An enum key arrives as an object of its enum class and not as a bare integer, so Enum has to
  // unwrap it.
  EXPECT_EQ(stats.ClassName((*statPairs)[0].first), "SaveDemo.Difficulty");
  EXPECT_EQ(stats.Enum((*statPairs)[0].first), 1);
  EXPECT_EQ(stats.M((*statPairs)[0].second, "hp").AsInt32(), 50);
  EXPECT_EQ(stats.M((*statPairs)[0].second, "accuracy").AsDouble(), 0.6);
  EXPECT_TRUE(stats.M((*statPairs)[0].second, "alive").AsBool());

  Decoded empty("mono_dict_empty.bin");
  // An empty dictionary is written with only 3 members, without the array of pairs. ReadDictionary
  // must take that absence as no entries and not as an error.
  EXPECT_EQ(empty.g().ClassOf(empty.root())->memberNames.size(), 3u);
  auto none = NrbfDotNetReader::ReadDictionary(empty.g(), empty.root());
  ASSERT_TRUE(none.ok()) << none.error();
  EXPECT_TRUE(none->empty());
}

TEST(NrbfReader, EnumsBoxedValuesAndObjectArrays) {
  Decoded day("corefx_enum_dayofweek_monday.bin");
  EXPECT_TRUE(day.g().ClassOf(day.root())->isSystemClass);
  EXPECT_EQ(day.Enum(day.root()), 1);

  Decoded h("mono_holder_misc.bin");
  NrbfValue r = h.root();
  // A boxed int comes back as a plain Int32 value, with no object around it to unwrap.
  EXPECT_TRUE(h.M(r, "boxed").Is(NrbfPrimitiveType::Int32));
  EXPECT_EQ(h.M(r, "boxed").AsInt32(), 42);
  EXPECT_EQ(h.Enum(h.M(r, "c1")), 1);
  EXPECT_EQ(h.Enum(h.M(r, "c2")), 0);
  // The second value of an enum type reuses the first one's class record.
  EXPECT_EQ(h.g().ObjectOf(h.M(r, "c1"))->info, h.g().ObjectOf(h.M(r, "c2"))->info);
  EXPECT_EQ(h.Enum(h.M(r, "s")), 2);
  // The enum is stored in a single byte, which the class description keeps; a writer needs that
  // type to give back the same bytes.
  EXPECT_EQ(h.g().ClassOf(h.M(r, "s"))->memberTypes[0], NrbfTypeInfo::Primitive(NrbfPrimitiveType::Byte));
  // The elements differ in kind, so each carries its own type: an Int32, a string, a null and a
  // Double.
  const auto& objs = h.Elements(h.M(r, "objs"));
  ASSERT_EQ(objs.size(), 4u);
  EXPECT_TRUE(objs[0].Is(NrbfPrimitiveType::Int32) && objs[0].AsInt32() == 1);
  EXPECT_EQ(h.Str(objs[1]), "x");
  EXPECT_TRUE(objs[2].IsNull());
  EXPECT_TRUE(objs[3].Is(NrbfPrimitiveType::Double) && objs[3].AsDouble() == 2.5);
  const auto& arr = h.Elements(h.M(r, "arr"));
  // A run of 299 does not fit the one-byte count of the short null record, so this covers the long
  // form, while the string array above covers the short one.
  ASSERT_EQ(arr.size(), 300u);  // 299 nulls from one ObjectNullMultiple record
  for (size_t i = 0; i < 299; ++i) ASSERT_TRUE(arr[i].IsNull()) << i;
  EXPECT_EQ(h.Str(arr[299]), "end");
}

// Follows one knife through a graph shaped like a saved game. It is reached as the equipped item,
// as the last used one, as the first inventory entry and under key 7, and all four must be the
// same object.
TEST(NrbfReader, SaveLikeGraphWithSharedObjects) {
  Decoded d("mono_player_graph.bin");
  NrbfValue r = d.root();
  EXPECT_EQ(d.Str(d.M(r, "name")), "Ann");
  EXPECT_EQ(d.M(r, "level").AsInt32(), 3);
  EXPECT_TRUE(d.M(r, "stealthy").AsBool());
  EXPECT_EQ(d.M(r, "score").AsDouble(), 1234.5);
  EXPECT_EQ(d.M(r, "speed").AsSingle(), 2.5f);
  EXPECT_EQ(d.Enum(d.M(r, "difficulty")), 2);
  NrbfValue stats = d.M(r, "stats");
  EXPECT_EQ(d.M(stats, "hp").AsInt32(), 80);
  EXPECT_EQ(d.M(stats, "accuracy").AsDouble(), 0.75);
  NrbfValue knife = d.M(r, "equipped");
  EXPECT_EQ(d.M(r, "lastUsed"), knife);
  EXPECT_TRUE(d.M(r, "nickname").IsNull());
  std::vector<NrbfValue> levels = d.List(d.M(r, "unlockedLevels"));
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[2].AsInt32(), 3);
  std::vector<NrbfValue> inventory = d.List(d.M(r, "inventory"));
  ASSERT_EQ(inventory.size(), 2u);
  EXPECT_EQ(inventory[0], knife);
  EXPECT_EQ(d.Str(d.M(inventory[1], "name")), "Rope");
  auto byId = NrbfDotNetReader::ReadDictionary(d.g(), d.M(r, "itemsById"));
  ASSERT_TRUE(byId.ok());
  ASSERT_EQ(byId->size(), 2u);
  EXPECT_EQ((*byId)[0].first.AsInt32(), 7);
  EXPECT_EQ((*byId)[0].second, knife);
  // The rope is shared in the same way between the inventory and the dictionary.
  EXPECT_EQ((*byId)[1].second, inventory[1]);
  auto best = NrbfDotNetReader::ReadDictionary(d.g(), d.M(r, "bestByDifficulty"));
  ASSERT_TRUE(best.ok());
  ASSERT_EQ(best->size(), 2u);
  // The enum keys are 0 and 2, so the position of an entry does not give its key.
  EXPECT_EQ(d.Enum((*best)[0].first), 0);
  EXPECT_EQ(d.M((*best)[0].second, "hp").AsInt32(), 100);
  EXPECT_EQ(d.Enum((*best)[1].first), 2);
  EXPECT_FALSE(d.M((*best)[1].second, "alive").AsBool());
}

// --- Malformed input: every fault must come back as an error, never a crash.

TEST(NrbfReader, EveryTruncationIsAnError) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.file);
    std::vector<uint8_t> bytes = LoadNrbfFixture(s.file);
    // Runs over every length from 0 up to one byte short of the stream. The full length is left
    // out because it is the valid stream.
    for (size_t n = 0; n < s.streamSize; ++n) {
      // The span only views the first n bytes, so a read beyond n would still land in the vector's
      // memory; the reader has to respect the span's size.
      auto r = NrbfReader::Read(std::span<const uint8_t>(bytes.data(), n));
      ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes read as a whole stream";
      // rfind with position 0 checks that the message starts with the common prefix.
      ASSERT_EQ(r.error().rfind("NRBF: ", 0), 0u) << r.error();
    }
  }
}

TEST(NrbfReader, FlippedBytesNeverCrash) {
  // Each byte in turn flipped by a pattern that hits lengths, counts, ids and
  // record types; what decodes must also lay out again. (The fuzz target
  // explores further.)
  size_t decoded = 0, rejected = 0;
  for (const Sample& s : kSamples) {
    std::vector<uint8_t> bytes = LoadNrbfFixture(s.file);
    // Drops the bytes after the end of the stream; flips there would change nothing and would only
    // add to the decoded count.
    bytes.resize(s.streamSize);
    for (size_t i = 0; i < bytes.size(); ++i) {
      // The offset picks the mask, so each byte is tried with one of the four: byte 5 gets 0x80,
      // which flips the top bit and so turns the sign of a number or the continuation mark of a
      // length prefix.
      static constexpr uint8_t kMasks[] = {0xFF, 0x80, 0x01, 0x7F};
      {
        // A fresh copy for each step keeps exactly one byte wrong at a time.
        std::vector<uint8_t> broken = bytes;
        broken[i] ^= kMasks[i % 4];
        auto r = NrbfReader::Read(broken);
        if (!r.ok()) {
          ++rejected;
          ASSERT_FALSE(r.error().empty());
          continue;
        }
        ++decoded;
        auto again = NrbfWriter::Write(r.value());
        // The writer may refuse a graph that decoded from damaged bytes, and that is accepted.
        // What it does write must be readable again.
        if (again.ok()) {
          ASSERT_TRUE(NrbfReader::Read(again.value()).ok()) << s.file << " byte " << i;
        }
      }
    }
  }
  // Both counts must be above zero, or the loop would prove little: a reader that refused every
  // input would pass all the checks inside it.
  EXPECT_GT(rejected, 0u);
  EXPECT_GT(decoded, 0u);
}

TEST(NrbfReader, AbsurdLengthsCountsAndStructureAreErrors) {
  // Starts a stream with an object array of the given length and id 1, ready for its elements to
  // be appended. The deduced return type is a value, so each case gets a separate builder.
  auto objectArray = [](int32_t length) { return NrbfBytes().Header().U8(16).I32(1).I32(length); };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // Several streams stop right after their fault, since the reader must refuse before it needs
  // more. The length prefix FF FF FF FF 07 carries seven bits a byte and gives 0x7FFFFFFF, far
  // past the input. The rank case multiplies 65536 three times to 2^48, where a 32-bit product
  // would wrap to 0 and look harmless.
  const Case cases[] = {
      {"empty input", {}, "stream ends inside the stream header"},
      {"not a stream", NrbfBytes().U8(5).I32(1).b, "not a binary object stream"},
      {"other format version", NrbfBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).U8(11).b, "unsupported format version"},
      {"no MessageEnd", NrbfBytes().Header().U8(6).I32(1).Str("x").b, "stream ends before MessageEnd"},
      {"string longer than the input", NrbfBytes().Header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).U8(11).b,
       "stream ends inside a string"},
      {"length prefix over five bytes", NrbfBytes().Header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).b,
       "bad length prefix"},
      {"huge member count", NrbfBytes().Header().U8(4).I32(1).Str("C").I32(0x7FFFFFFF).b, "member count"},
      {"negative member count", NrbfBytes().Header().U8(4).I32(1).Str("C").I32(-1).b, "negative"},
      {"huge primitive array", NrbfBytes().Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).U8(11).b, "does not fit"},
      {"huge null-packed array", objectArray(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).U8(11).b, "array elements"},
      {"null run past the array end", objectArray(3).U8(13).U8(4).U8(11).b, "overflows the array"},
      {"empty null run", objectArray(3).U8(13).U8(0).b, "empty run of nulls"},
      {"null run in a member", NrbfBytes().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(2).U8(13).U8(2).b,
       "run of nulls outside an array"},
      {"rank overflowing the element count",
       NrbfBytes().Header().U8(7).I32(1).U8(2).I32(3).I32(65536).I32(65536).I32(65536).b, "array larger than"},
      {"bad array rank", NrbfBytes().Header().U8(7).I32(1).U8(0).I32(0).b, "bad array rank"},
      {"bad primitive type", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(4).b, "bad primitive type 4"},
      {"string as a primitive member", NrbfBytes().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(0).U8(18).b,
       "bad primitive type 18"},
      {"bad member type", NrbfBytes().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(9).b, "bad member type 9"},
      {"reference never defined",
       NrbfBytes().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(2).U8(9).I32(7).U8(11).b,
       "object id 7 is referenced but never defined"},
      {"id defined twice", NrbfBytes().Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").U8(11).b, "defined twice"},
      {"unknown metadata id", NrbfBytes().Header().U8(1).I32(1).I32(5).U8(11).b, "metadata id 5"},
      {"unknown library", NrbfBytes().Header().U8(5).I32(1).Str("C").I32(0).I32(9).U8(11).b, "unknown library id 9"},
      {"reference at top level", NrbfBytes().Header().U8(9).I32(1).U8(11).b, "unexpected record type 9 at top level"},
      {"remoting record", NrbfBytes().Header().U8(21).b, "unexpected record type 21"},
      {"root missing", NrbfBytes().U8(0).I32(3).I32(-1).I32(1).I32(0).U8(6).I32(1).Str("a").U8(11).b,
       "root object id 3 is not in the stream"},
      {"bad UTF-8 char", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(3).U8(0xFF).U8(11).b, "bad UTF-8 char"},
      {"bad decimal text", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(5).Str("1e5").U8(11).b, "bad decimal text"},
  };
  for (const Case& c : cases) {
    auto r = NrbfReader::Read(c.bytes);
    ASSERT_FALSE(r.ok()) << c.name;
    // The message is matched by a fragment, which shows that the intended check refused the stream
    // and not some other one.
    EXPECT_NE(r.error().find(c.error), std::string::npos) << c.name << ": " << r.error();
  }
}

TEST(NrbfReader, DeepNestingAndObjectCountsAreBounded) {
  // A struct whose single member is the same struct, inline, 200 levels deep.
  NrbfBytes deep;
  deep.Header().U8(12).I32(2).Str("L");
  // Defines the struct S with a single member m, whose value is the next record in the stream.
  deep.U8(5).I32(1).Str("S").I32(1).Str("m").U8(2).I32(2);
  // Each record reuses the description of object 1 under a new id, from -3 down to -202, and opens
  // the next one inside its member. None of them is ever completed, so the depth limit has to act
  // before the data runs out.
  for (int i = 0; i < 200; ++i) deep.U8(1).I32(-3 - i).I32(1);
  auto r = NrbfReader::Read(deep.b);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("nested deeper than 64"), std::string::npos) << r.error();

  NrbfBytes strings;
  strings.Header();
  for (int i = 1; i <= 50; ++i) strings.U8(6).I32(i).Str("s");
  strings.U8(11);
  NrbfReadLimits limits;
  // The 50 strings are valid in themselves: the same bytes are read again below with the default
  // limits and pass, so only this limit can cause the refusal.
  limits.maxObjects = 20;
  auto many = NrbfReader::Read(strings.b, limits);
  ASSERT_FALSE(many.ok());
  EXPECT_NE(many.error().find("more than 20 objects"), std::string::npos) << many.error();
  EXPECT_TRUE(NrbfReader::Read(strings.b).ok());

  // Resetting first puts the object limit back to its default, so the array limit is tested alone.
  limits = {};
  limits.maxArrayElements = 100;
  // A null run describes 101 elements in 5 bytes, so the size of the input says nothing about the
  // size of the array and the limit has to count elements. 101 is the first length above 100.
  auto big = NrbfReader::Read(NrbfBytes().Header().U8(16).I32(1).I32(101).U8(14).I32(101).U8(11).b, limits);
  ASSERT_FALSE(big.ok());
  EXPECT_NE(big.error().find("more than 100 array elements"), std::string::npos) << big.error();
}

}  // namespace
}  // namespace tiptoe
