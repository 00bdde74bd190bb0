/*
 * Maps a value in a range to the anchors of a fill and a handle, and a pointer position back to a
 * value. Pointer input becomes a fraction in SetFromPointer and ends in Set, which limits the
 * value, updates the visuals and then raises the event. The loaded value is stored raw and passes
 * through Set in Awake.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Slider, [](auto& t) {
  DescribeSelectable(t);
  t.Field("fillRect", &Slider::fillRect);
  t.Field("handleRect", &Slider::handleRect);
  t.Enum("direction", &Slider::direction, {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
  t.Field("minValue", &Slider::minValue);
  t.Field("maxValue", &Slider::maxValue);
  t.Field("wholeNumbers", &Slider::wholeNumbers);
  t.Custom("value", [](Slider& s, const JsonValue& v, FieldContext& ctx, std::string& e) {
    float f = 0;
    if (!FieldReader<float>::Read(v, ctx, f, e)) return false;
    s.SetRawValue(f);
    return true;
  });
})

void Slider::Awake() {
  Selectable::Awake();
  // Limits the loaded value here, when the order in which the value and its range were read no
  // longer matters; no event is raised.
  Set(_value, false);
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Also works for a reversed range: from 10 to 0, a value of 7.5 gives 0.25. Equal ends give 0
  // instead of dividing by zero.
  return maxValue == minValue ? 0 : std::clamp((_value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::Set(float v, bool notify) {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != _value;
  _value = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 aMin(0), aMax(1);
    // The fill grows from its start side: at n = 0.25 it spans 0 to 0.25, or 0.75 to 1 when
    // reversed.
    if (reverse) aMin[axis] = 1 - n;
    else aMax[axis] = n;
    fill->anchorMin = aMin;
    fill->anchorMax = aMax;
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 aMin(0), aMax(1);
    aMin[axis] = aMax[axis] = reverse ? 1 - n : n;
    handle->anchorMin = aMin;
    handle->anchorMax = aMax;
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  RectTransform* area = nullptr;
  // The parent is measured because the fill's own rectangle changes with the value. The fill's
  // parent is tried first, then the handle's, then the slider itself.
  for (RectTransform* r : {fillRect.Get(), handleRect.Get()})
    if (r && r->transform()->parent()) {
      area = r->transform()->parent()->gameObject()->GetComponent<RectTransform>();
      if (area) break;
    }
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vec2 local = area->ScreenToLocal(e.position);
  UIRect r = area->rect();
  int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  // Local coordinates start at the pivot, so the lower edge is subtracted: in a width of 200 with
  // a centred pivot, x = 50 gives (50 + 100) / 200 = 0.75.
  float n = std::clamp((local[axis] - r.min()[axis]) / size, 0.f, 1.f);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

}  // namespace tiptoe
