/*
 * Gathers the children a layout works on and turns the corner it picks for each into RectTransform
 * values.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace tiptoe {

void LayoutGroup::LayoutNow() {
  if (auto* rt = GetComponent<RectTransform>()) SetLayout(rt->rect());
}

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*>& out = _children;
  out.clear();
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* go = t->GetChild(i)->gameObject();
    if (!go->activeSelf()) continue;
    if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, const UIRect& ownRect, Vec2 topLeft, Vec2 size) {
  (void)ownRect;
  child.anchorMin = child.anchorMax = Vec2(0, 1);
  child.sizeDelta = size;
  // The pivot's position with y upwards: a top at 20, height 50 and pivot 0.5 give -20 - 25 = -45.
  child.anchoredPosition = Vec2(topLeft.x + child.pivot.x * size.x, -topLeft.y - (1 - child.pivot.y) * size.y);
}

}  // namespace tiptoe
