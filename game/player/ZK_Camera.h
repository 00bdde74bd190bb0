#pragma once
// The fixed main camera: at start-up it moves between two set positions to
// fit the screen's aspect ratio (9:16 and a tall 0.462). It never follows the
// agent. Once a floor stands, a fitting camera instead stands where that floor
// fills the screen between the HUD's top and bottom rows, whole, and keeps it
// so when the screen changes shape; its turn never changes.
#include "engine/render/Mesh.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"
#include "game/player/CameraFit.h"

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
  /// What the HUD's top and bottom rows take from the screen's top and bottom
  /// edges, and the gap kept to its sides, in the HUD's canvas units.
  float _hudTopRow = 0;
  float _hudBottomRow = 0;
  float _hudSideGap = 0;

  /// Once at start-up, first in the game's Init.
  void Init();
  /// Stands where a floor of this world box fills the space between the HUD
  /// rows (when fitting); remembered, so a change of screen shape refits it.
  void FitFloor(const Bounds& floor);
  /// The part of the screen a floor may fill: between the HUD rows on the
  /// current screen (the whole screen when no HUD is up).
  ScreenBand FreeBand() const;
  /// Refits the last floor when the screen or the HUD's scale changed.
  void Update() override;

 private:
  void ApplyFit();
  bool _hasFloor = false;
  Bounds _floor;
  int _fittedWidth = 0, _fittedHeight = 0;
  float _fittedScale = 0;
};

}  // namespace tiptoe
