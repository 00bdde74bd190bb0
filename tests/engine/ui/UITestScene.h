#pragma once
// Builds small UI trees in code for the UI layer's tests: a root canvas with a
// scaler to 1080 x 1920 and a ray caster, and rectangles under it.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace tiptoe::test {

inline GameObject* MakeCanvas() {
  GameObject* go = GameObject::Create("Canvas");
  go->AddComponent<RectTransform>();
  go->AddComponent<Canvas>();
  go->AddComponent<CanvasScaler>();
  go->AddComponent<GraphicRaycaster>();
  return go;
}

/// A rectangle under `parent` anchored at its centre, `size` canvas units, centred at `pos`.
inline RectTransform* MakeRect(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

/// The screen point at the centre of a rectangle.
inline Vec2 CentreOf(const GameObject* go) {
  Vec2 c[4];
  go->GetComponent<RectTransform>()->GetScreenCorners(c);
  return (c[0] + c[2]) * 0.5f;
}

}  // namespace tiptoe::test
