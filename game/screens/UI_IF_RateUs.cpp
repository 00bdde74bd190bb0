/*
 * Offers two buttons that both close the pop-up. Only btn_sure first passes -1 to
 * RefreshRateUsIndex and calls Open_Evaluate; btn_Later leaves the core data alone.
 */
#include "game/screens/UI_IF_RateUs.h"

#include "game/data/ZK_CoreData.h"
#include "game/screens/ScreenKit.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_RateUs, nullptr)

using namespace screens;

void UI_IF_RateUs::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("btn_sure", [this](GameObject*) {
    ZK_CoreData::instance()->RefreshRateUsIndex(-1);
    ZK_AD_Logic::instance()->Open_Evaluate();
    CloseUIForm("RateUs");
  });
  RigisterButtonObjectEvent("btn_Later", [this](GameObject*) { CloseUIForm("RateUs"); });
}

}  // namespace tiptoe
