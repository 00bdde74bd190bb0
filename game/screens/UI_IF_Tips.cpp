/*
 * Shows a title and a text that the opener passes as a list of two strings, title first; either
 * button closes the pop-up.
 */
#include "game/screens/UI_IF_Tips.h"

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_Tips, nullptr)

using namespace screens;

void UI_IF_Tips::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { CloseUIForm("Tips"); });
  RigisterButtonObjectEvent("BtnOK", [this](GameObject*) { CloseUIForm("Tips"); });
}

void UI_IF_Tips::InitData(const std::any& data) {
  const auto* list = std::any_cast<std::vector<std::any>>(&data);
  // A payload of another type or with fewer than two items leaves the current texts alone.
  if (!list || list->size() < 2) return;
  auto str = [](const std::any& a) {
    // The item must hold a std::string: a bare literal is stored as const char* and would show as
    // empty text.
    if (const auto* s = std::any_cast<std::string>(&a)) return *s;
    return std::string();
  };
  SetText(Get<Text>(gameObject(), "TextTittle"), str((*list)[0]));
  SetText(Get<Text>(gameObject(), "TextTips"), str((*list)[1]));
}

}  // namespace tiptoe
