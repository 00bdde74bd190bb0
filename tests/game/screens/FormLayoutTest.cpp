// Every form lays out on every screen shape the game meets: a phone
// (540 x 960), a tablet (600 x 800), a tall phone (1080 x 2400) and a
// landscape window (960 x 540, drawn as a 540 x 540 frame between bars). No
// control may leave the screen and no two controls of a form may overlap,
// unless one holds the other.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/SUIFW/UIManager.h"
#include "game/screens/UI_Diplomats.h"
#include "tests/support/CaseFields.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

struct Shape {
  const char* name;
  int width, height;  // the frame the game draws in
};
void PrintTo(const Shape& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("width", c.width).Field("height", c.height);
}

struct Box {
  Vec2 min, max;
};
Box ScreenBox(GameObject* go) {
  Vec2 c[4];
  go->GetComponent<RectTransform>()->GetScreenCorners(c);
  Box b{c[0], c[0]};
  for (const Vec2& p : c) b.min = glm::min(b.min, p), b.max = glm::max(b.max, p);
  return b;
}
// What of `go` can be seen: inside a scroll view only the part within its
// viewport; false when it is scrolled out of view altogether.
bool VisibleBox(GameObject* go, Box& out) {
  out = ScreenBox(go);
  const Transform* parent = go->transform()->parent();
  ScrollRect* scroll = parent ? parent->gameObject()->GetComponentInParent<ScrollRect>() : nullptr;
  if (!scroll) return true;
  GameObject* view = scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject();
  const Box v = ScreenBox(view);
  out.min = glm::max(out.min, v.min);
  out.max = glm::min(out.max, v.max);
  return out.max.x > out.min.x && out.max.y > out.min.y;
}

bool IsAncestor(const Transform* a, const Transform* b) {
  for (const Transform* t = b->parent(); t; t = t->parent())
    if (t == a) return true;
  return false;
}
class FormLayoutTest : public ScreensFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  /// What is wrong with `form` as it stands now, one line each.
  std::string Faults(const std::string& form) {
    std::string out;
    GameObject* root = FormObject(form);
    std::vector<GameObject*> controls;
    std::vector<Box> boxes;
    for (Selectable* s : root->GetComponentsInChildren<Selectable>()) {
      Box box;
      if (!s->GetComponent<RectTransform>() || !VisibleBox(s->gameObject(), box)) continue;
      if (box.max.x - box.min.x <= 2) continue;  // a placeholder without a size
      controls.push_back(s->gameObject());
      boxes.push_back(box);
    }
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    constexpr float kSlack = 2;  // pixels
    for (size_t i = 0; i < controls.size(); ++i) {
      const Box& a = boxes[i];
      const std::string name = form + PathUnder(root->transform(), controls[i]->transform());
      if (a.min.x < -kSlack || a.min.y < -kSlack || a.max.x > w + kSlack || a.max.y > h + kSlack)
        out += "  " + name + " leaves the screen\n";
      for (size_t j = i + 1; j < controls.size(); ++j) {
        if (IsAncestor(controls[i]->transform(), controls[j]->transform()) ||
            IsAncestor(controls[j]->transform(), controls[i]->transform()))
          continue;
        const Box& b = boxes[j];
        const float ox = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
        const float oy = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
        if (ox > kSlack && oy > kSlack)
          out += "  " + name + " overlaps " + PathUnder(root->transform(), controls[j]->transform()) + "\n";
      }
    }
    return out;
  }
};

TEST_P(FormLayoutTest, NoControlLeavesTheScreenOrCoversAnother) {
  Screen::Set(GetParam().width, GetParam().height, 0);
  BootOnScreens();
  std::string faults;
  for (const auto& [form, path] : UIManager::GetInstance()->formsPaths()) {
    if (form == "TextSample" || form == "Test") continue;
    UI_Diplomats::instance()->ShowUI(form);
    Step(12, GameBoot::kDefaultHeadlessDt);  // past a pop-up's show animation
    faults += Faults(form);
    UI_Diplomats::instance()->CloseUI(form);
    Step(12, GameBoot::kDefaultHeadlessDt);
  }
  // The HUD as it stands in play.
  game().SetGameState(EGameState::Playing);
  Step(3, GameBoot::kDefaultHeadlessDt);
  faults += Faults("Game");
  EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FormLayoutTest,
                         ::testing::Values(Shape{"Phone", 540, 960}, Shape{"Tablet", 600, 800},
                                           Shape{"TallPhone", 1080, 2400}, Shape{"Landscape", 540, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
