#pragma once
// A value between minValue and maxValue shown by a fill rectangle (its
// anchors stretched to the value) and an optional handle, set from code or
// by pressing and dragging within the fill's parent rectangle.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tiptoe {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
  TIPTOE_COMPONENT(Slider)

 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  /// Between minValue and maxValue.
  float value() const { return _value; }
  /// Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  /// Stores a value as content wrote it; clamped once the slider wakes.
  void SetRawValue(float v) { _value = v; }
  /// The value as 0..1 of the range (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

  void Awake() override;
  void OnEnable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  float _value = 0;
};

}  // namespace tiptoe
