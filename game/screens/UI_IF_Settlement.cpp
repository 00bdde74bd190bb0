/*
 * Shows the failure screen and fades its backdrop in. Refresh hides the content and clears the
 * background, then starts a routine that waits one second, reveals the content and raises the
 * background's alpha over half a second. The form and the routine share fadeTimer.
 */
#include "game/screens/UI_IF_Settlement.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_SceneManager.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_Settlement, nullptr)

using namespace screens;

void UI_IF_Settlement::Init() {
  SetType(_CurrentUIType, UIFormType::Normal, UIFormLucenyType::Lucency);
  RigisterButtonObjectEvent("BtnClose", [](GameObject*) { ZK_Game::instance()->SetGameState(EGameState::GameMain); });
}

void UI_IF_Settlement::RefreshLanguage() {
  // The stored index counts from zero, so index 4 is shown as 5.
  if (ZK_SceneManager* scene = ZK_SceneManager::existing())
    SetText(Get<Text>(gameObject(), "TextLevel"), TxtFmt(16, scene->_archiveInfo._curLevelIndex + 1));
}

void UI_IF_Settlement::Refresh() {
  RefreshLanguage();
  Ref<Image> bg = Get<Image>(gameObject(), "BG");
  Ref<GameObject> root = Find(gameObject(), "root");
  if (bg) bg->color = Color(1, 1, 1, 0);
  Vis(root.Get(), false);
  fadeTimer = 0;
  Ref<UI_IF_Settlement> self = this;
  // Runs on the persistent game object so a form switch cannot cut it short.
  auto fade = [](Ref<UI_IF_Settlement> self, Ref<Image> bg, Ref<GameObject> root) -> Routine {
    co_await WaitSeconds{1.f};
    if (root) root->SetActive(true);
    // The form is tested again after each wait, since the routine can outlive it.
    while (self && self->fadeTimer < fadeTime) {
      // With fadeTimer at 0.25 the alpha is 0.7 * 0.25 / 0.5 = 0.35.
      if (bg) bg->color = Color(1, 1, 1, 0.7f * self->fadeTimer / fadeTime);
      self->fadeTimer += Time::deltaTime();
      co_await WaitNextFrame{};
    }
  };
  if (ZK_Game* game = ZK_Game::existing())
    game->StartRoutine(fade(self, bg, root));
  else
    StartRoutine(fade(self, bg, root));
}

}  // namespace tiptoe
