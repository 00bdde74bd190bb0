#include "engine/resources/JsonValue.h"

#include <gtest/gtest.h>

namespace tiptoe {
namespace {

// Every content reader goes through Parse, so a text it cannot take must come
// back as an error naming the place, never as an exception out of the reader.
TEST(JsonValueTest, BrokenTextsAreRefusedWithTheirPlace) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {"{\"a\": 1e999}", "line 1, column"},
      {"{\n  \"a\": [-1e999]\n}", "line 2, column"},
      {"{\"a\": 1,}", "line 1, column"},
      {"{\"a\": \"open", "line 1, column"},
      {"[1, 2]\n  x", "line 2, column"},
      {"", "line 1, column 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<JsonValue> parsed;
    EXPECT_NO_THROW(parsed = JsonValue::Parse(c.text, &error)) << c.text;
    EXPECT_FALSE(parsed) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " -> " << error;
  }
  EXPECT_NE(DescribeJsonSyntaxError("{\"a\": 1e999}").find("number overflow"), std::string::npos);
  EXPECT_EQ(DescribeJsonSyntaxError("{\"a\": 1e300}"), "");
}

}  // namespace
}  // namespace tiptoe
