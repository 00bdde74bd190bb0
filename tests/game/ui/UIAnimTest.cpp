// Show and hide animations: timing, callbacks, and one animation stopping another.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIAnim.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

// Builds a form with a canvas and one panel. The animations sit on the form while the elements
// they move are its children, so one form can hold several animations, as the stopping test needs.
class UIAnimTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    form = GameObject::Create("Form");
    form->AddComponent<Canvas>();
    panel = GameObject::Create("Panel", form->transform())->AddComponent<RectTransform>();
  }
  // Adds a new component on each call, even for a name already used, so two animations can share
  // the name "show".
  UIAnim* Anim(const char* name, std::vector<UI_AnimData> list) {
    auto* a = form->AddComponent<UIAnim>();
    a->str = name;
    a->list = std::move(list);
    return a;
  }
  static UI_AnimData Move(RectTransform* rt, bool hide, std::vector<UI_MoveData> steps) {
    UI_AnimData d;
    d.rectT = rt;
    d.isHide = hide;
    d.MoveData = std::move(steps);
    return d;
  }
  GameObject* form = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(UIAnimTest, HideMoveReachesItsOffsetInItsTimeAndCallsBackOnce) {
  panel->anchoredPosition = {40, -100};
  UIAnim* anim = Anim("hide", {Move(panel, true, {{EDirection::Top, 0.25f, 300}})});
  int calls = 0;
  anim->StyleMove_Play([&] { ++calls; });
  // The first step runs inside the call (no frame time has passed yet): the
  // other axis is set to 0 at once.
  EXPECT_EQ(panel->anchoredPosition, Vec2(0, -100));
  Step(4, 0.05f);  // 0.2 s
  EXPECT_LT(panel->anchoredPosition.y, 300);
  EXPECT_EQ(calls, 0);
  // Now 0.35 s have passed, beyond the 0.25 s of the move. The exact comparison shows that the
  // last step lands on the offset without overshooting.
  Step(3, 0.05f);
  EXPECT_EQ(panel->anchoredPosition, Vec2(0, 300));
  EXPECT_EQ(calls, 1);
  // More frames after the end must not fire the callback again.
  Step(5, 0.05f);
  EXPECT_EQ(calls, 1);
}

TEST_F(UIAnimTest, EveryElementCallsBackAndTheTimesAddUp) {
  RectTransform* other = GameObject::Create("Other", form->transform())->AddComponent<RectTransform>();
  UI_AnimData scale;
  scale.rectT = other;
  scale.style = UI_Anim_Style::scale;
  // Each step is a duration, a start scale and an end scale, played in order.
  scale.ScaleData = {{0.1f, 0.5f, 1.0f}, {0.2f, 1.0f, 1.2f}};
  UIAnim* anim = Anim("show", {Move(panel, false, {{EDirection::Left, 0.3f, 200}}), scale});
  // The sum runs over all steps of all elements: 0.3 + 0.1 + 0.2 = 0.6 s.
  EXPECT_FLOAT_EQ(anim->GetAllTime(), 0.6f);
  int calls = 0;
  anim->StyleMove_Play([&] { ++calls; });
  EXPECT_FLOAT_EQ(other->transform()->localScale().x, 0.5f) << "starts from startScale, not the current scale";
  // The elements play side by side: each needs 0.3 s, so both have called back after 0.5 s,
  // although the summed time is 0.6 s.
  Step(10, 0.05f);
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(other->transform()->localScale().x, 1.2f);
}

TEST_F(UIAnimTest, PlayingOneAnimationStopsTheOthersOnTheObject) {
  RectTransform* second = GameObject::Create("Second", form->transform())->AddComponent<RectTransform>();
  panel->anchoredPosition = {-500, 0};
  second->anchoredPosition = {-500, 0};
  UIAnim* first = Anim("show", {Move(panel, false, {{EDirection::Left, 0.5f, 0}})});
  UIAnim* other = Anim("show", {Move(second, false, {{EDirection::Left, 0.5f, 0}})});
  int firstCalls = 0, otherCalls = 0;
  first->StyleMove_Play([&] { ++firstCalls; });
  Step(2, 0.05f);
  // Taken 0.1 s into a 0.5 s move, so the panel is still on its way when the other animation
  // starts.
  float stoppedAt = panel->anchoredPosition.x;
  other->StyleMove_Play([&] { ++otherCalls; });
  Step(15, 0.05f);
  // The stopped animation leaves its element where it was, neither finishing the move nor going
  // back, and its callback is never called. Code that waits for that callback would wait for good.
  EXPECT_EQ(panel->anchoredPosition.x, stoppedAt);
  EXPECT_EQ(second->anchoredPosition.x, 0);
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(otherCalls, 1);
}

}  // namespace tiptoe::test
