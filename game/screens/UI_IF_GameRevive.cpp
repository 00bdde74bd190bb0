/*
 * Shows the card offered after a lost run, with the level title, the cause and the current skin's
 * picture. Refresh fills it in while both of its roots are hidden, and a delayed call reveals it
 * once the caught moment is over. The coin plate goes at the reveal, not before, and OnHide brings
 * it back.
 */
#include "game/screens/UI_IF_GameRevive.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_GameRevive, nullptr)

using namespace screens;

namespace {
UI_Diplomats* UI() { return UI_Diplomats::instance(); }
}  // namespace

void UI_IF_GameRevive::Init() {
  SetType(_CurrentUIType, UIFormType::Normal, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("BtnRevive", [this](GameObject*) {
    ZK_Game::instance()->CharacterReviveSucceed();
    CloseUIForm("GameRevive");
  });
  RigisterButtonObjectEvent("BtnSkip", [](GameObject*) { ZK_SceneManager::instance()->CB_Skip(); });
}

void UI_IF_GameRevive::RefreshLanguage() {
  GameObject* me = gameObject();
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene) return;
  // Plot levels number themselves by the progress of their own type, normal ones by the archive's
  // index. Both count from 0, hence the + 1.
  if (scene->CurLevelType() != ELevelType::Normal)
    SetText(Get<Text>(me, "TextLevel"), TxtFmt(59, scene->PlotProgress(scene->CurLevelType())._curLevelIndex + 1));
  else
    SetText(Get<Text>(me, "TextLevel"), TxtFmt(16, scene->_archiveInfo._curLevelIndex + 1));
  if (ZK_Game* game = ZK_Game::existing()) SetText(Get<Text>(me, "Caught"), Txt(DeathCauseTextID(game->DeathCause())));
}

void UI_IF_GameRevive::Refresh() {
  GameObject* me = gameObject();
  Vis(Find(me, "BtnSkip"), true);
  RefreshLanguage();
  if (auto* icon = Get<Image>(me, "ImgSkinIcon"))
    if (ZK_SkinSystem* skins = ZK_SkinSystem::existing(); skins && skins->_curSkinInfo) icon->SetTexture(skins->_curSkinInfo->_icon);
  StopAllRoutines();
  // Both roots are hidden on every showing, as they may still be visible from the last one.
  Vis(Find(me, "root"), false);
  Vis(Find(me, "BGroot"), false);
  // The card waits out the caught moment (the frozen floor, the guard's alarm).
  Invoke("Reveal", ZK_Game::kCaughtBeat, [this] {
    // A second guard beside the CancelInvoke in OnHide: a closed form must not take the coin plate
    // away.
    if (!IsShow()) return;
    Vis(Find(gameObject(), "root"), true);
    Vis(Find(gameObject(), "BGroot"), true);
    UI()->HideCoinBG();
  });
}

void UI_IF_GameRevive::OnHide() {
  UI()->ShowCoinBG();
  StopAllRoutines();
  CancelInvoke();
}

}  // namespace tiptoe
