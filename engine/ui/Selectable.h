#pragma once
// Base of the controls a pointer works (button, toggle, slider): the
// interactable switch and the colour tint of the target graphic for the
// normal, pressed and disabled states.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIFields.h"

namespace tiptoe {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
 public:
  Ref<Graphic> targetGraphic;  ///< tinted; the graphic on the same object when unset
  Color normalColor = Color::White();
  Color pressedColor = Color(0.784f, 0.784f, 0.784f, 1);
  Color disabledColor = Color(0.784f, 0.784f, 0.784f, 0.5f);

  /// The own flag; not interactable, it ignores pointers and shows disabledColor.
  bool interactable() const { return _interactable; }
  /// Changes the flag and the tint at once.
  void SetInteractable(bool on);
  /// Interactable, enabled and on an active object.
  bool IsInteractable() const { return _interactable && isActiveAndEnabled(); }
  /// True while a pointer that went down on it is held.
  bool pressed() const { return _pressed; }

  void Awake() override;
  void OnEnable() override { UpdateTint(); }
  void OnDisable() override;
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnPointerEnter(PointerEventData&) override {}
  void OnPointerExit(PointerEventData&) override {}
  void OnSelect(PointerEventData&) override {}

 protected:
  void UpdateTint();
  bool _interactable = true;
  bool _pressed = false;
};

/// Registers the fields every selectable shares.
template <class T>
void DescribeSelectable(ComponentType<T>& t) {
  t.Custom("interactable", [](T& s, const JsonValue& v, FieldContext& ctx, std::string& e) {
    bool on = true;
    if (!FieldReader<bool>::Read(v, ctx, on, e)) return false;
    s.SetInteractable(on);
    return true;
  });
  BaseField(t, "targetGraphic", &Selectable::targetGraphic);
  BaseField(t, "normalColor", &Selectable::normalColor);
  BaseField(t, "pressedColor", &Selectable::pressedColor);
  BaseField(t, "disabledColor", &Selectable::disabledColor);
}

}  // namespace tiptoe
