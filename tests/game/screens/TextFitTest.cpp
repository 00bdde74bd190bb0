// Every label of every form, in every language, stays inside its box: the
// labels shrink to fit (best fit), and this fails on any that still spills
// out (more lines than the box holds, a line wider than it, a word cut in two).
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/screens/UI_Diplomats.h"
#include "tests/support/DeviceLanguages.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

class TextFitTest : public ScreensFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TextFitTest, NoLabelOfAnyFormSpillsOutOfItsBox) {
  Platform::SetDeviceLanguage(GetParam().device);
  BootOnScreens();
  std::string spilled;
  for (const auto& [form, path] : UIManager::GetInstance()->formsPaths()) {
    if (form == "TextSample") continue;  // the developer's sample row of every language at once
    UI_Diplomats::instance()->ShowUI(form);
    Step(3, GameBoot::kDefaultHeadlessDt);
    GameObject* root = FormObject(form);
    for (Text* t : root->GetComponentsInChildren<Text>())
      if (t->Overflows()) {
        const UIRect r = t->GetComponent<RectTransform>()->rect();
        spilled += "  " + form + PathUnder(root->transform(), t->transform()) + " \"" + t->text + "\" at " +
                   std::to_string(t->usedFontSize()) + " in " + std::to_string(static_cast<int>(r.width)) + " x " +
                   std::to_string(static_cast<int>(r.height)) + "\n";
      }
    UI_Diplomats::instance()->CloseUI(form);
    Step(2, GameBoot::kDefaultHeadlessDt);
  }
  EXPECT_TRUE(spilled.empty()) << "labels outside their boxes:\n" << spilled;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(DeviceLanguages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
