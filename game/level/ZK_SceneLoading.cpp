#include "game/level/ZK_SceneLoading.h"

#include <cmath>

#include "engine/resources/SceneManager.h"
#include "game/core/ZK_Game.h"

namespace tiptoe {

int ZK_SceneLoading::ProgressFor(float p) {
  const int percent = static_cast<int>(p * 100);
  return static_cast<int>(static_cast<float>(percent) / 89.f * 100.f);
}

void ZK_SceneLoading::Start() { async = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive); }

void ZK_SceneLoading::Update() {
  if (!async || _handedOver) return;
  progress = ProgressFor(async->progress());
  if (uiProgress < progress) uiProgress += uiProgress < 80 ? 4 : 1;
  if (uiProgress >= 100 && async->isDone()) {
    // Entering the main screen closes the loading screen; until that closing
    // arrives the hand-over must not repeat.
    _handedOver = true;
    ZK_Game::instance()->Init();
    if (_standalone) Destroy(gameObject());
  }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_SceneLoading, [](auto& t) {
  t.Field("sceneName", &tiptoe::ZK_SceneLoading::sceneName);
})
