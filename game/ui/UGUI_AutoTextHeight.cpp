/*
 * Refits the label's and parent's heights once the label's text differs from the copy kept at the
 * last fit.
 */
#include "game/ui/UGUI_AutoTextHeight.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UGUI_AutoTextHeight, nullptr)

void UGUI_AutoTextHeight::Update() {
  const Text* label = GetComponent<Text>();
  if (label && label->text != text) Fit();
}

void UGUI_AutoTextHeight::Fit() {
  const Text* label = GetComponent<Text>();
  auto* rt = GetComponent<RectTransform>();
  if (!label || !rt) return;
  text = label->text;
  float h = label->preferredHeight();
  // Axis 1 is the height; a text 40 units tall gives its parent 50.
  rt->SetSizeWithCurrentAnchors(1, h);
  if (Transform* parent = transform()->parent())
    if (auto* prt = parent->gameObject()->GetComponent<RectTransform>()) prt->SetSizeWithCurrentAnchors(1, h + 10);
}

}  // namespace tiptoe
