#pragma once
// Small lookups every screen repeats: texts by ID with "{0}" filled in, a
// child's component by name, null-safe show/hide.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/SUIFW/NodeHelper.h"
#include "game/SUIFW/UIType.h"

namespace tiptoe {

class Text;
class Image;
class BaseUIForm;

namespace screens {

/// The text table row `id` in the current language ("" when missing).
std::string Txt(int id);
/// `pattern` with every "{0}" replaced by `arg`.
std::string Fmt(std::string pattern, const std::string& arg);
inline std::string TxtFmt(int id, const std::string& arg) { return Fmt(Txt(id), arg); }
inline std::string TxtFmt(int id, int arg) { return Fmt(Txt(id), std::to_string(arg)); }

inline GameObject* Find(GameObject* root, std::string_view name) {
  Transform* t = root ? NodeHelper::FindTheChildNode(root, name) : nullptr;
  return t ? t->gameObject() : nullptr;
}
template <class T>
T* Get(GameObject* root, std::string_view name) {
  GameObject* go = Find(root, name);
  return go ? go->GetComponent<T>() : nullptr;
}
inline void Vis(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline bool Shown(GameObject* go) { return go && go->activeSelf(); }
void SetText(Text* text, const std::string& value);

/// Pop-ups draw above every other form; one opened from another pop-up (the
/// language list from the settings) passes a higher `order` to draw above it.
void RaiseCanvas(BaseUIForm* form, int order = 100);

/// Fills a form's UIType from its Init: its layer and mask, shown the normal way.
void SetType(UIType& t, UIFormType kind, UIFormLucenyType mask);

}  // namespace screens
}  // namespace tiptoe
