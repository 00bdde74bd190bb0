#include "game/screens/UI_IF_Select_Language.h"


#include "engine/core/Log.h"
#include "engine/core/TextParse.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/ZK_CoreData.h"
#include "game/localization/LanguageMgr.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_Select_Language, nullptr)

using namespace screens;

namespace {
/// The language a toggle's name stands for; false for a name that is not one.
bool LanguageOf(const std::string& name, ELanguage& out) {
  int n = -1;
  if (!ParseWhole(name, n) || n < 0 || n > static_cast<int>(ELanguage::ES)) return false;
  out = static_cast<ELanguage>(n);
  return true;
}
}  // namespace

void UI_IF_Select_Language::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::PopUp;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::ReverseChange;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  RigisterButtonObjectEvent("btn_ok", [this](GameObject*) { ClickOK(); });
  RigisterButtonObjectEvent("btn_close", [this](GameObject*) { CloseUIForm(kName); });
  // Above the settings pop-up it is opened from.
  RaiseCanvas(this, 110);
  Transform* list = gameObject()->transform()->Find(kListPath);
  if (!list) {
    Log::Error(std::string("~~~SelectLanguage: no toggle list ") + kListPath);
    return;
  }
  for (int i = 0; i < list->childCount(); ++i) {
    GameObject* child = list->GetChild(i)->gameObject();
    ELanguage language;
    auto* toggle = child->GetComponent<Toggle>();
    if (toggle && LanguageOf(child->name(), language)) _entries.push_back({language, toggle});
  }
}

void UI_IF_Select_Language::RefreshLanguage() { SetText(Get<Text>(gameObject(), "text_title"), Txt(18)); }

void UI_IF_Select_Language::Refresh() {
  const ELanguage stored = ZK_CoreData::instance()->Language();
  // Off first, so a toggle group never sees two toggles on at once.
  for (const Entry& e : _entries)
    if (e.toggle && e.language != stored) e.toggle->SetIsOn(false);
  for (const Entry& e : _entries)
    if (e.toggle && e.language == stored) e.toggle->SetIsOn(true);
}

void UI_IF_Select_Language::ClickOK() {
  for (const Entry& e : _entries)
    if (e.toggle && e.toggle->isOn()) {
      ZK_CoreData::instance()->SetLanguage(e.language);
      // A picked language is to be read at once: the display language follows the choice (it
      // would otherwise stay the one taken from the device at start-up).
      LanguageMgr::GetInstance()->SetLanguage(e.language);
      break;
    }
  CloseUIForm(kName);
}

}  // namespace tiptoe
