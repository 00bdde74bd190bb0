// The headless skill-button list: order by time, and a clear error for a bad entry.
#include <gtest/gtest.h>

#include "game/items/SkillScript.h"

namespace tiptoe::test {
namespace {

TEST(SkillScriptTest, ParsesPressesInTimeOrderAndRejectsBadEntries) {
  std::string error;
  auto script = SkillScript::Parse("reset@20,potion@1.5,gun@0", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->presses().size(), 3u);
  EXPECT_EQ(script->presses()[0].name, "gun");
  EXPECT_EQ(script->presses()[1].name, "potion");
  EXPECT_DOUBLE_EQ(script->presses()[1].at, 1.5);
  for (const char* bad : {"knife@1", "potion", "potion@", "potion@-1", "potion@1s", "gun@1,,potion@2"}) {
    error.clear();
    EXPECT_FALSE(SkillScript::Parse(bad, error)) << bad;
    EXPECT_NE(error.find("NAME@SECONDS"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace tiptoe::test
