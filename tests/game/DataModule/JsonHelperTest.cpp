// The table reader on texts given inline: value forms, zero defaults, ignored
// keys, and the exact refusal messages.
#include "game/DataModule/JsonHelper.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "game/DataModule/FieldBinding.h"

namespace {

using DataModule::Bind;
using DataModule::DataTable;
using DataModule::FieldBinding;
using DataModule::JsonHelper;

// A record with one field for each value form the reader knows. The initialisers give the zero
// values that the tests expect when a key is absent.
struct ProbeRow {
  int ID = 0;
  int Count = 0;
  float Rate = 0.0f;
  bool Flag = false;
  std::string Name;
  std::vector<int> List;
  static std::span<const FieldBinding> Fields();
};

std::span<const FieldBinding> ProbeRow::Fields() {
  // Static because the returned span does not own the array; a plain local array would be gone by
  // the time the caller reads it.
  static constexpr FieldBinding kFields[] = {
      Bind<&ProbeRow::ID>("ID"),     Bind<&ProbeRow::Count>("Count"), Bind<&ProbeRow::Rate>("Rate"),
      Bind<&ProbeRow::Flag>("Flag"), Bind<&ProbeRow::Name>("Name"),   Bind<&ProbeRow::List>("List"),
  };
  return kFields;
}

// "Probe" stands in for the table name, so it turns up in the messages both as "Table Probe" and
// as the file Json/Probe.json, though no file is read. The error pointer may be null.
bool Parse(const std::string& text, DataTable<ProbeRow>* table, std::string* error) {
  return JsonHelper::DeserializeFromJsonString(text, "Probe", table, error);
}

TEST(JsonHelperTest, ReadsEveryValueFormAndKeepsFileOrder) {
  DataTable<ProbeRow> table;
  std::string error;
  ASSERT_TRUE(Parse(R"({
    "7": {"Count": -3, "Rate": 0.25, "Flag": true, "Name": "seven", "List": [1, 2, 2]},
    "-2": {"Count": 2147483647, "Rate": 4},
    "3": {"ID": 3, "Name": null, "List": null, "Extra": {"nested": [1, "x"]}}
  })",
                    &table, &error))
      << error;
  ASSERT_EQ(table.Count(), 3u);
  // Rows 7 and -2 have no ID member, so their ID comes from the key alone. Row 3 repeats its ID,
  // which is accepted because the two agree.
  EXPECT_EQ(table.RowAt(0).ID, 7);
  EXPECT_EQ(table.RowAt(1).ID, -2);
  EXPECT_EQ(table.RowAt(2).ID, 3);

  const ProbeRow* seven = table.Find(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->Count, -3);
  EXPECT_FLOAT_EQ(seven->Rate, 0.25f);
  EXPECT_TRUE(seven->Flag);
  EXPECT_EQ(seven->Name, "seven");
  EXPECT_EQ(seven->List, (std::vector<int>{1, 2, 2}));

  // An integer serves a float field; absent fields keep their zero value.
  const ProbeRow* minusTwo = table.Find(-2);
  ASSERT_NE(minusTwo, nullptr);
  // The largest 32-bit int is still accepted; 3000000000 is refused as out of range in the refusal
  // cases below.
  EXPECT_EQ(minusTwo->Count, 2147483647);
  EXPECT_FLOAT_EQ(minusTwo->Rate, 4.0f);
  EXPECT_FALSE(minusTwo->Flag);
  EXPECT_TRUE(minusTwo->Name.empty());
  EXPECT_TRUE(minusTwo->List.empty());

  // null means "no text" / "no list"; unknown keys are ignored whatever they hold.
  const ProbeRow* three = table.Find(3);
  ASSERT_NE(three, nullptr);
  EXPECT_TRUE(three->Name.empty());
  EXPECT_TRUE(three->List.empty());
  EXPECT_EQ(table.Find(4), nullptr);
}

TEST(JsonHelperTest, AcceptsAByteOrderMarkAndAnEmptyTable) {
  DataTable<ProbeRow> table;
  std::string error;
  // The three bytes EF BB BF are the UTF-8 byte order mark. The last escape ends at the brace,
  // which is not a hex digit, so the literal needs no split.
  ASSERT_TRUE(Parse("\xEF\xBB\xBF{\"1\": {\"Count\": 1}}", &table, &error)) << error;
  EXPECT_EQ(table.Find(1)->Count, 1);
  ASSERT_TRUE(Parse("{}", &table, &error)) << error;
  // The table held row 1 from the parse above, so a successful parse replaces the old rows instead
  // of adding to them.
  EXPECT_TRUE(table.Empty());
}

struct RefusalCase {
  const char* text;
  const char* message;
};

TEST(JsonHelperTest, RefusesWrongFormsWithTheTableRowAndField) {
  // Values are never converted to fit: 5.5 is not rounded, "5" is not read as a number, and 1 is
  // not a bool. Null is refused for an int although text and lists accept it. List positions count
  // from 0, so List[1] is the second item.
  const RefusalCase cases[] = {
      {R"({"1": {"Count": "5"}})", "~~~Table Probe, row 1, field Count: expected int, got string"},
      {R"({"1": {"Count": 5.5}})", "~~~Table Probe, row 1, field Count: expected int, got number 5.5"},
      {R"({"1": {"Count": 3000000000}})", "~~~Table Probe, row 1, field Count: expected int, got number 3000000000"},
      {R"({"1": {"Count": null}})", "~~~Table Probe, row 1, field Count: expected int, got null"},
      {R"({"1": {"Rate": true}})", "~~~Table Probe, row 1, field Rate: expected float, got bool"},
      {R"({"1": {"Rate": 1e300}})", "~~~Table Probe, row 1, field Rate: expected float, got number 1e+300"},
      {R"({"1": {"Flag": 1}})", "~~~Table Probe, row 1, field Flag: expected bool, got number 1"},
      {R"({"1": {"Name": ["a"]}})", "~~~Table Probe, row 1, field Name: expected string, got array"},
      {R"({"1": {"List": {}}})", "~~~Table Probe, row 1, field List: expected list of int, got object"},
      {R"({"1": {"List": [1, "x"]}})", "~~~Table Probe, row 1, field List[1]: expected int, got string"},
      {R"({"4": {"Count": 1}, "9": {"Flag": "yes"}})", "~~~Table Probe, row 9, field Flag: expected bool, got string"},
      {R"({"2": {"ID": 3}})", "~~~Table Probe, row 2, field ID: 3 differs from the row ID"},
      {R"({"2": {"ID": "2"}})", "~~~Table Probe, row 2, field ID: expected int, got string"},
      {R"({"x": {}})", "~~~Table Probe, row \"x\": the row ID is not a decimal integer"},
      {R"({"1.0": {}})", "~~~Table Probe, row \"1.0\": the row ID is not a decimal integer"},
      {R"({"": {}})", "~~~Table Probe, row \"\": the row ID is not a decimal integer"},
      {R"({"1": 5})", "~~~Table Probe, row 1: the row is not a JSON object but number 5"},
      {R"({"1": {}, "1": {"Count": 2}})", "~~~Table Probe, row 1: the row ID appears twice"},
      {R"([1, 2])", "~~~Table file Json/Probe.json must hold one JSON object of rows, not array"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.text);
    DataTable<ProbeRow> table;
    // Puts a known row in the table first, so that a refusal can be seen to leave it alone. It
    // also shows that a null error pointer is accepted.
    ASSERT_TRUE(Parse(R"({"5": {}})", &table, nullptr));
    std::string error;
    EXPECT_FALSE(Parse(c.text, &table, &error));
    EXPECT_EQ(error, c.message);
    // A refused text leaves the previous table as it was.
    EXPECT_TRUE(table.Contains(5));
    // The case with rows 4 and 9 matters here: row 4 is fine and only row 9 is refused, yet row 4
    // must not have been added beside row 5.
    EXPECT_EQ(table.Count(), 1u);
  }
}

TEST(JsonHelperTest, NamesTheLineAndColumnOfASyntaxError) {
  const RefusalCase cases[] = {
      {"{\n  \"1\": {\"Count\": 5,}\n}",
       "~~~Table file Json/Probe.json is not valid JSON at line 2, column 20: syntax error while parsing object key - "
       "unexpected '}'; expected string literal"},
      {"{\n  \"1\": {\"Count\": 5}\n", "~~~Table file Json/Probe.json is not valid JSON at line 3, column 1: "
                                      "syntax error while parsing object - unexpected end of input; expected '}'"},
      {"", "~~~Table file Json/Probe.json is not valid JSON at line 1, column 1: syntax error while parsing value - "
           "unexpected end of input; expected '[', '{', or a literal"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.text);
    DataTable<ProbeRow> table;
    std::string error;
    EXPECT_FALSE(Parse(c.text, &table, &error));
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
