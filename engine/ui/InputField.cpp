#include "engine/ui/InputField.h"

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(InputField, [](auto& t) {
  DescribeSelectable(t);
  t.Field("textComponent", &InputField::textComponent);
  t.Custom("text", [](InputField& f, const JsonValue& v, FieldContext& ctx, std::string& e) {
    std::string s;
    if (!FieldReader<std::string>::Read(v, ctx, s, e)) return false;
    f.SetText(s);
    return true;
  });
})

namespace {
// One keyboard: at most one box has the focus. A handle, so a destroyed box lets go of it.
Ref<InputField>& FocusedField() {
  static Ref<InputField> focused;
  return focused;
}
// A box a test leaves focused must not keep the keyboard in the next one.
const bool kStateReset = EngineStateRegistry::Add([] { FocusedField().Reset(); });

// Drops the last UTF-8 character (its lead byte and continuation bytes).
void PopCharacter(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Continuation bytes have the top bits 10. For C3 A9, A9 is removed and the loop goes on; C3
    // is removed and ends it.
    if ((c & 0xC0) != 0x80) break;
  }
}
}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  if (!textComponent)
    for (int i = 0; i < transform()->childCount(); ++i)
      if (GameObject* child = transform()->GetChild(i)->gameObject(); child->name() == "Text")
        textComponent = child->GetComponent<Text>();
  Show();
}

void InputField::SetText(const std::string& value) {
  _text = value;
  Show();
}

bool InputField::isFocused() const { return FocusedField().Get() == this; }

void InputField::Focus() {
  if (isFocused()) return;
  // The other box must end its edit while it still holds the focus, or its EndEdit would return
  // without raising the event.
  if (InputField* other = FocusedField().Get()) other->EndEdit();
  FocusedField() = Ref<InputField>(this);
  Show();
}

void InputField::EndEdit() {
  if (!isFocused()) return;
  // Released before the event, so a listener can focus a box without this call undoing it.
  FocusedField().Reset();
  Show();
  onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) Focus();
}

void InputField::OnDisable() {
  EndEdit();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!isFocused()) return;
  bool changed = false;
  if (Input::GetKeyDown(Key::Backspace) && !_text.empty()) {
    PopCharacter(_text);
    changed = true;
  }
  for (char c : Input::inputString())
    if (static_cast<unsigned char>(c) >= 0x20) {  // no control characters on one line
      _text += c;
      changed = true;
    }
  if (changed) Show();
  // Checked last, so characters typed in the same frame are part of the text reported.
  if (Input::GetKeyDown(Key::Return)) EndEdit();
}

void InputField::Show() {
  if (Text* t = textComponent.Get()) t->text = isFocused() ? _text + "|" : _text;
}

}  // namespace tiptoe
