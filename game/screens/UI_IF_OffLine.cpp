/*
 * Sets the form up as an impenetrable pop-up whose BtnOK does nothing but close it; there is
 * nothing to refresh.
 */
#include "game/screens/UI_IF_OffLine.h"

#include "game/screens/ScreenKit.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_OffLine, nullptr)

using namespace screens;

void UI_IF_OffLine::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("BtnOK", [this](GameObject*) { CloseUIForm("OffLine"); });
}

}  // namespace tiptoe
