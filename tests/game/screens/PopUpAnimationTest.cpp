// Pop-ups open and close with their show and hide animations: the panel
// springs up from smaller than full size while the mask behind fades in, and
// on closing it shrinks away before the pop-up and its mask are gone.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/SUIFW/UIMaskMgr.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/UI_Diplomats.h"
#include "game/ui/UIAnim.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

struct PopUp {
  const char* form;
  const char* panel;
  const char* opener;  // FORM/CHILD pressed to open it; none: opened by name
  const char* closer;
};

class PopUpAnimationTest : public ScreensFixture {};

TEST_F(PopUpAnimationTest, APopUpSpringsUpOverAFadingMaskAndShrinksAwayOnClosing) {
  BootOnScreens();
  const PopUp popUps[] = {{"Setting", "BG", "Main/BtnSet", "BtnClose"},
                          {"SelectLanguage", "root/center", nullptr, "btn_close"}};
  for (const PopUp& p : popUps) {
    SCOPED_TRACE(p.form);
    if (p.opener) {
      const std::string opener(p.opener);
      ASSERT_TRUE(D::Press(opener.substr(0, opener.find('/')), opener.substr(opener.find('/') + 1)));
    } else {
      UI_Diplomats::instance()->ShowUI(p.form);
    }
    Transform* panel = Child(p.form, p.panel)->transform();
    Image* mask = UIMaskMgr::GetInstance()->maskPanel()->GetComponent<Image>();
    EXPECT_LT(panel->localScale().x, 0.8f) << "the panel starts small";
    const float maskAtStart = mask->color.a;
    Step(3, kDt);
    EXPECT_GT(mask->color.a, maskAtStart) << "the mask fades in with the animation";
    Frames(0.3f);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.f) << "and settles at full size";
    EXPECT_NEAR(mask->color.a, 0.8f, 1e-3f);

    ASSERT_TRUE(D::Press(p.form, p.closer));
    Step(2, kDt);
    EXPECT_TRUE(D::Shown(p.form)) << "still shrinking";
    EXPECT_LT(panel->localScale().x, 1.f);
    Frames(0.4f);
    EXPECT_FALSE(D::Shown(p.form));
    EXPECT_FALSE(UIMaskMgr::GetInstance()->maskPanel()->activeSelf()) << "the mask is gone with it";
  }
}

TEST_F(PopUpAnimationTest, EveryPopUpButTheSkillGuideCarriesBothAnimations) {
  BootOnScreens();
  // The guide stops play until it is confirmed; it shows and goes at once so
  // the guide floors keep their timing.
  for (const char* form : {"Setting", "Tips", "RateUs", "OffLine", "SelectLanguage"}) {
    UI_Diplomats::instance()->ShowUI(form);
    Step(1, kDt);
    std::vector<UIAnim*> anims;
    FormObject(form)->GetComponents(anims);
    bool show = false, hide = false;
    for (UIAnim* a : anims) {
      show |= a->str == "show" && !a->list.empty();
      hide |= a->str == "hide" && !a->list.empty();
    }
    EXPECT_TRUE(show && hide) << form;
    UI_Diplomats::instance()->CloseUI(form);
    Frames(0.4f);
  }
}

}  // namespace
}  // namespace tiptoe::test
