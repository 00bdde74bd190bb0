// The game's own loading form, from its real templates: the bar shows the
// scene loader's progress.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/SUIFW/SysDefine.h"
#include "game/SUIFW/UIManager.h"
#include "game/SUIFW/UI_IF_TextSample.h"
#include "game/SUIFW/ui_test.h"
#include "game/core/ZK_GameEvent.h"
#include "game/level/ZK_SceneLoading.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

class LoadingFormTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DataModule::DataModuleManager::Reset();
    DataModule::DataModuleManager::instance()->LoadAllDataModule();
    ZK_GameEvent::instance();
  }
  void TearDown() override {
    GameFixture::TearDown();
    DataModule::DataModuleManager::Reset();
  }
};

TEST_F(LoadingFormTest, TheBarShowsTheLoadersShownProgress) {
  UIManager::GetInstance()->ShowUIForms(std::string(SysDefine::UI_PATH_TEST));
  auto* form = dynamic_cast<ui_test*>(UIManager::GetInstance()->GetUI("Test"));
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->loader(), nullptr);
  ASSERT_NE(form->slider(), nullptr);
  EXPECT_EQ(form->loader()->gameObject()->name(), "Root");
  EXPECT_EQ(form->CurrentUIType().UIForm_LucencyType, UIFormLucenyType::ImPenetrable);
  EXPECT_TRUE(form->IsShow());
  Step(6);
  int shown = form->loader()->uiProgress;
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 100);
  // The form reads the loader in its own frame call, before or after the loader counts on.
  EXPECT_NEAR(form->slider()->value(), shown / 100.f, 0.041f);
  EXPECT_GT(form->slider()->value(), 0);
  // The label carries the loading text of the display language.
  auto* label = form->transform()->Find("root/Label")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(label->text, "Loading...");
}

TEST_F(LoadingFormTest, TheTextSampleFormShowsEveryColumnOfARow) {
  UIManager::GetInstance()->ShowUIForms("TextSample", 1);
  auto* form = UIManager::GetInstance()->GetUI("TextSample");
  ASSERT_NE(form, nullptr);
  auto text = [&](const char* child) {
    Transform* t = form->transform()->Find(std::string("root/Panel/") + child);
    return t ? t->gameObject()->GetComponent<Text>()->text : std::string("(missing)");
  };
  EXPECT_EQ(text("JA"), "JA  タップしてスタート");
  EXPECT_EQ(text("KO"), "KO  아무 곳이나 탭하여 시작");
  EXPECT_EQ(text("HK"), "HK  點擊任意位置開始");
}

}  // namespace tiptoe::test
