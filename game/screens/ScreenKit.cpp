/*
 * Holds the helpers that screens share for table texts, placeholders, drawing order and form type.
 */
#include "game/screens/ScreenKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/BaseUIForm.h"
#include "game/localization/LanguageMgr.h"

namespace tiptoe::screens {

std::string Txt(int id) { return LanguageMgr::GetInstance()->ShowText(id); }

std::string Fmt(std::string pattern, const std::string& arg) {
  // The search resumes behind the inserted text, so an argument that itself contains "{0}" cannot
  // loop forever. "{0}/{0}" with "10" becomes "10/{0}", then the search from index 2 finds the
  // second one and gives "10/10".
  for (size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + arg.size()))
    pattern.replace(at, 3, arg);
  return pattern;
}

void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}

void RaiseCanvas(BaseUIForm* form, int order) {
  // The canvas is looked up when the delay ends, and added if the form has none by then.
  form->Invoke("RaiseCanvas", 0.02f, [form, order] {
    Canvas* c = form->GetComponent<Canvas>();
    if (!c) c = form->gameObject()->AddComponent<Canvas>();
    // Without this flag a nested canvas sorts with its parent and sortingOrder has no effect.
    c->overrideSorting = true;
    c->sortingOrder = order;
  });
}

void SetType(UIType& t, UIFormType kind, UIFormLucenyType mask) {
  t.UIForms_Type = kind;
  t.UIForms_ShowMode = UIFormShowMode::Normal;
  t.UIForm_LucencyType = mask;
}

}  // namespace tiptoe::screens
