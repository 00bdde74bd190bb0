#pragma once
// The loader behind the loading screen: loads the main scene additively and,
// once the load is done and the shown progress has climbed to 100, starts the
// game's second stage (ZK_Game::Init). The shown value climbs 4 per frame up
// to 80 and 1 per frame from there, so the bar shows for at least 40 frames.
#include <memory>
#include <string>

#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class AsyncOperation;

class ZK_SceneLoading : public Component {
  TIPTOE_COMPONENT(ZK_SceneLoading)

 public:
  /// The main scene to load (set on the loading form).
  std::string sceneName = "Level1";
  std::shared_ptr<AsyncOperation> async;
  /// The target value from the load progress, and the shown value (the slider shows uiProgress / 100).
  int progress = 0;
  int uiProgress = 0;
  /// A loader made by the program itself when no loading screen exists; it
  /// removes its own object once the game has started.
  bool _standalone = false;

  void Start() override;
  void Update() override;

  /// The target value for a load progress of p (0..1): 0.89 already counts as 100.
  static int ProgressFor(float p);

 private:
  bool _handedOver = false;
};

}  // namespace tiptoe
