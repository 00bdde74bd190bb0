#pragma once
// A one-line text box. A click gives it the keyboard focus (taking it from
// any other box); while it has the focus the typed text (Input::inputString)
// is appended, Backspace takes the last character off, and Return ends the
// edit and raises onEndEdit. The text is shown by `textComponent` (the Text of
// a child named "Text" when unset), with a caret while focused.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tiptoe {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
  TIPTOE_COMPONENT(InputField)

 public:
  Ref<Text> textComponent;
  /// Raised with the text when an edit ends (Return, or the focus moved on).
  UIEvent<std::string> onEndEdit;

  /// The text typed or set (UTF-8).
  const std::string& text() const { return _text; }
  /// Replaces the text (no onEndEdit).
  void SetText(const std::string& value);
  /// True while this box has the keyboard focus.
  bool isFocused() const;
  /// Takes the keyboard focus; the box that had it ends its edit.
  void Focus();
  /// Gives the focus up and raises onEndEdit; nothing when not focused.
  void EndEdit();

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData&) override;

 private:
  void Show();
  std::string _text;
};

}  // namespace tiptoe
