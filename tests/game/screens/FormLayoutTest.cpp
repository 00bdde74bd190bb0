// Every form lays out on every screen shape the game meets: a phone
// (540 x 960), a tablet (600 x 800), a tall phone (1080 x 2400) and a
// landscape window (960 x 540, drawn as a 540 x 540 frame between bars). No
// control may leave the screen and no two controls of a form may overlap,
// unless one holds the other; no label's drawn text may run into another
// label's or into an icon that does not hold it.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/screens/UI_Diplomats.h"
#include "tests/support/CaseFields.h"
#include "tests/support/DeviceLanguages.h"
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

// The part of a label's rectangle its text covers, in screen pixels: the
// widest line across, the lines from the first's top to the last's foot,
// placed by the alignment (the default face's ascent and descent come to
// about the font size).
Box InkBox(const Text* t) {
  const UIRect r = t->GetComponent<RectTransform>()->rect();
  const auto& lines = t->CachedLayout(r.width);
  float w = 0;
  for (const TextLine& line : lines) w = std::max(w, line.width);
  const float h = (static_cast<float>(lines.size()) - 1) * t->lineHeight() + static_cast<float>(t->usedFontSize());
  const int a = static_cast<int>(t->alignment);
  const float u = w / r.width, v = h / r.height;
  const float u0 = a % 3 == 0 ? 0 : a % 3 == 1 ? (1 - u) / 2 : 1 - u;
  const float v0 = a / 3 == 0 ? 1 - v : a / 3 == 1 ? (1 - v) / 2 : 0;
  Vec2 c[4];  // bottom left, top left, top right, bottom right
  t->GetComponent<RectTransform>()->GetScreenCorners(c);
  const auto point = [&](float x, float y) { return c[0] + x * (c[3] - c[0]) + y * (c[1] - c[0]); };
  const Vec2 p = point(u0, v0), q = point(u0 + u, v0 + v);
  return {glm::min(p, q), glm::max(p, q)};
}

// An icon is a whole picture (a coin, a skin), drawn opaque; plates, glows and
// hit areas are not.
bool IsIcon(const Image* image) {
  return image->type == ImageType::Simple && !image->sprite.empty() && image->color.a > 0.99f;
}

bool IsAncestor(const Transform* a, const Transform* b) {
  for (const Transform* t = b->parent(); t; t = t->parent())
    if (t == a) return true;
  return false;
}
class FormLayoutTest : public ScreensFixture, public ::testing::WithParamInterface<std::tuple<Shape, LanguageCase>> {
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
    out += InkFaults(form, root);
    return out;
  }

  /// Labels whose text runs into another label's text or into an icon.
  std::string InkFaults(const std::string& form, GameObject* root) {
    struct Drawn {
      GameObject* go;
      Box box;
      bool text;
    };
    std::vector<Drawn> drawn;
    // In drawing order: a label that an opaque plate drawn after it covers
    // whole is hidden on purpose (the plot cell's progress under its lock).
    const std::vector<Graphic*> graphics = root->GetComponentsInChildren<Graphic>();
    const auto covered = [&](size_t index, const Box& ink) {
      for (size_t k = index + 1; k < graphics.size(); ++k) {
        auto* plate = dynamic_cast<Image*>(graphics[k]);
        Box box;
        if (!plate || plate->color.a < 0.99f || !plate->isActiveAndEnabled() ||
            IsAncestor(plate->transform(), graphics[index]->transform()) || !VisibleBox(plate->gameObject(), box))
          continue;
        if (box.min.x <= ink.min.x && box.min.y <= ink.min.y && box.max.x >= ink.max.x && box.max.y >= ink.max.y)
          return true;
      }
      return false;
    };
    for (size_t i = 0; i < graphics.size(); ++i) {
      Box visible;
      if (!graphics[i]->isActiveAndEnabled() || !VisibleBox(graphics[i]->gameObject(), visible)) continue;
      if (auto* t = dynamic_cast<Text*>(graphics[i])) {
        if (t->text.empty() || t->color.a < 0.05f) continue;
        const Box ink = InkBox(t);
        const Box shown{glm::max(ink.min, visible.min), glm::min(ink.max, visible.max)};
        if (!covered(i, shown)) drawn.push_back({t->gameObject(), shown, true});
      } else if (auto* image = dynamic_cast<Image*>(graphics[i]); image && IsIcon(image)) {
        drawn.push_back({image->gameObject(), visible, false});
      }
    }
    std::string out;
    constexpr float kSlack = 2;  // pixels
    for (size_t i = 0; i < drawn.size(); ++i) {
      if (!drawn[i].text) continue;
      for (size_t j = 0; j < drawn.size(); ++j) {
        if (i == j || (drawn[j].text && j < i)) continue;
        const Transform *a = drawn[i].go->transform(), *b = drawn[j].go->transform();
        if (a == b || IsAncestor(a, b) || IsAncestor(b, a)) continue;
        const Box &p = drawn[i].box, &q = drawn[j].box;
        const float ox = std::min(p.max.x, q.max.x) - std::max(p.min.x, q.min.x);
        const float oy = std::min(p.max.y, q.max.y) - std::max(p.min.y, q.min.y);
        if (ox > kSlack && oy > kSlack)
          out += "  " + form + PathUnder(root->transform(), a) + " \"" + drawn[i].go->GetComponent<Text>()->text +
                 "\" runs into " + PathUnder(root->transform(), b) + "\n";
      }
    }
    return out;
  }
};

TEST_P(FormLayoutTest, NoControlLeavesTheScreenOrCoversAnother) {
  const auto& [shape, language] = GetParam();
  Screen::Set(shape.width, shape.height, 0);
  Platform::SetDeviceLanguage(language.device);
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

INSTANTIATE_TEST_SUITE_P(
    ShapesAndLanguages, FormLayoutTest,
    ::testing::Combine(::testing::Values(Shape{"Phone", 540, 960}, Shape{"Tablet", 600, 800},
                                         Shape{"TallPhone", 1080, 2400}, Shape{"Landscape", 540, 540}),
                       ::testing::ValuesIn(DeviceLanguages())),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace tiptoe::test
