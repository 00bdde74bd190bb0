/*
 * Runs the settings pop-up. Init wires the buttons and lets both switches write straight into
 * ZK_CoreData when they change. Refresh copies the stored values back into the toggles, and
 * Display then matches the animators to the toggles, so the toggles carry the state between those
 * two steps.
 */
#include "game/screens/UI_IF_Setting.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Toggle.h"
#include "game/data/ZK_CoreData.h"
#include "game/screens/ScreenKit.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_Setting, nullptr)

using namespace screens;

void UI_IF_Setting::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { CloseUIForm("Setting"); });
  RigisterButtonObjectEvent("BtnPrivacyPolicy", [](GameObject*) { ZK_AD_Logic::instance()->Open_GDPR(); });
  RigisterButtonObjectEvent("BtnLanguage", [this](GameObject*) { OpenUIForm("SelectLanguage"); });
  Vis(Find(gameObject(), "BtnRestore"), false);
  // The setter comes in as a member pointer, so both switches share this code; a missing object or
  // Toggle leaves that switch unbound.
  auto bind = [this](const char* name, void (ZK_CoreData::*set)(bool)) {
    GameObject* go = Find(gameObject(), name);
    auto* toggle = go ? go->GetComponent<Toggle>() : nullptr;
    if (!toggle) return;
    Ref<Animator> anim = go->GetComponent<Animator>();
    // Both are captured by value because the locals of bind are gone when the player taps; without
    // an animator the value is still stored.
    toggle->onValueChanged.AddListener([set, anim](bool v) {
      (ZK_CoreData::instance()->*set)(v);
      if (anim) anim->CrossFade(v ? "ToggleSet_TrunOn" : "ToggleSet_TrunOff", 0.1f);
    });
  };
  bind("ToggleSound", &ZK_CoreData::SetBGMAudioOn);
  bind("ToggleVibration", &ZK_CoreData::SetIsVibrate);
  RaiseCanvas(this);
}

void UI_IF_Setting::Refresh() {
  ZK_CoreData* data = ZK_CoreData::instance();
  const std::pair<const char*, bool> rows[] = {{"ToggleSound", data->BGMAudioOn()}, {"ToggleVibration", data->IsVibrate()}};
  for (const auto& [name, on] : rows)
    if (auto* toggle = Get<Toggle>(gameObject(), name)) toggle->SetIsOn(on);
}

void UI_IF_Setting::Display() {
  BaseUIForm::Display();
  // The form is refreshed before it is switched on, and switching on starts
  // the toggles' animators over in their "on" look: a switch stored off would
  // show on. Their looks are set once the pop-up is on.
  ShowToggleStates();
}

void UI_IF_Setting::ShowToggleStates() {
  for (const char* name : {"ToggleSound", "ToggleVibration"}) {
    GameObject* go = Find(gameObject(), name);
    auto* toggle = go ? go->GetComponent<Toggle>() : nullptr;
    // Jumps straight to the resting look, where a tap cross-fades over 0.1 s.
    if (auto* anim = toggle ? go->GetComponent<Animator>() : nullptr) anim->Play(toggle->isOn() ? "ToggleSet_On" : "ToggleSet_Off");
  }
}

}  // namespace tiptoe
