/*
 * Runs the ad button and the coin bar for offers built on this class. A subclass calls InitOffer
 * once before the first showing, as the site and animator set there are used by the rest, and
 * ShowOffer each time it appears; OnHide undoes what ShowOffer did.
 */
#include "game/screens/UI_IF_AdOffer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/core/ZK_Tools.h"
#include "game/screens/AdButton.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"

namespace tiptoe {

void UI_IF_AdOffer::InitOffer(std::string site, std::string_view button) {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::Lucency;
  _site = std::move(site);
  _animAD = screens::Get<Animator>(gameObject(), button);
}

void UI_IF_AdOffer::ShowOffer() {
  UI_Diplomats::instance()->HideCoinBG();
  // The delay may outlast the form, which is why OnHide cancels pending calls. The animator is
  // tested when the call runs, as the button may be missing.
  Invoke("RefreshAD", 0.02f, [this] {
    if (_animAD) _animAD->SetBool("hasAD", ZK_Tools::IsAD_Douyin(_site));
  });
}

void UI_IF_AdOffer::onUpdate() {
  _timer -= Time::deltaTime();
  if (_timer > 0) return;
  // Restarts from a full second and drops any overshoot, so a long frame causes one check, not
  // several.
  _timer = 1;
  screens::LightAdButton(_animAD.Get(), _site);
}

void UI_IF_AdOffer::OnHide() {
  UI_Diplomats::instance()->ShowCoinBG();
  StopAllRoutines();
  CancelInvoke();
}

}  // namespace tiptoe
