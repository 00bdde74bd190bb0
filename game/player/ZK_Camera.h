#pragma once
// The fixed main camera: at start-up it moves between two set positions to
// fit the screen's aspect ratio (9:16 and a tall 0.462). It never follows the agent.
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"

namespace tiptoe {

class ZK_Camera : public Mono_Singleton<ZK_Camera> {
  TIPTOE_COMPONENT(ZK_Camera)

 public:
  /// Aspect ratios (width / height) the two positions are made for.
  static constexpr float kTallAspect = 0.46205357f;
  static constexpr float kCommonAspect = 0.5625f;

  /// Fit the position to the screen.
  bool _isAdapterCamera = false;
  /// Position for a 9:16 screen.
  Vec3 _commonPosition1{0};
  /// Position for a screen of aspect 0.46205357 or taller.
  Vec3 _commonPosition2{0};

  /// Once at start-up, first in the game's Init.
  void Init();
};

}  // namespace tiptoe
