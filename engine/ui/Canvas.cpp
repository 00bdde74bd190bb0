/*
 * Registers canvases with the UI system and works out their order and root placement. Enabling a
 * canvas adds it to the UISystem and disabling removes it. The hierarchy walks read the current
 * parents on each call, so reparenting needs no update here. Placement takes its scale from a
 * CanvasScaler on the same object, or 1.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Canvas, [](auto& t) {
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("overrideSorting", &Canvas::overrideSorting);
})
TIPTOE_REGISTER_COMPONENT(CanvasScaler, [](auto& t) {
  t.Field("referenceResolution", &CanvasScaler::referenceResolution);
  t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  t.Field("expand", &CanvasScaler::expand);
})
TIPTOE_REGISTER_COMPONENT(GraphicRaycaster, nullptr)

void Canvas::OnEnable() { UISystem::Ensure(World::Current()).AddCanvas(this); }

void Canvas::OnDisable() {
  // Find may return nothing, and then there is no list to leave.
  if (UISystem* ui = UISystem::Find()) ui->RemoveCanvas(this);
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

int Canvas::effectiveSortingOrder() const {
  // Starts at this canvas, so a sorted one answers with its own order.
  for (const Transform* t = transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isSorted()) return c->sortingOrder;
  return sortingOrder;
}

float Canvas::scaleFactor() const {
  if (const auto* scaler = GetComponent<CanvasScaler>()) return scaler->ScaleFactorFor(Screen::width(), Screen::height());
  return 1;
}

void Canvas::RootPlacement(UIMatrix& toScreen, UIRect& ownRect) const {
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width()) / s, h = static_cast<float>(Screen::height()) / s;
  ownRect = {-w / 2, -h / 2, w, h};
  toScreen = UIMatrix::Translate({Screen::width() / 2.f, Screen::height() / 2.f}) * UIMatrix::Scale({s, s});
}

Canvas* Canvas::RootOf(const GameObject& go) {
  Canvas* root = nullptr;
  // Overwrites the result on the way up, so the topmost canvas wins.
  for (Transform* t = go.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
  // The fallback of 1 also keeps RootPlacement from dividing by zero.
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (expand) return std::min(screenWidth / referenceResolution.x, screenHeight / referenceResolution.y);
  float logW = std::log2(screenWidth / referenceResolution.x);
  float logH = std::log2(screenHeight / referenceResolution.y);
  float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // Blending logarithms makes opposite ratios cancel out: twice the reference width at half its
  // height with match 0.5 gives 2^(1 - 1) = 1.
  return std::pow(2.f, logW + (logH - logW) * m);
}

}  // namespace tiptoe
