#pragma once
// A trail of footprints: while the agent moves, a footprint effect is left
// every 0.15 s (the first 0.1 s after it starts), alternating left and right
// of the agent's path, pointing where the agent goes and fixed to the level's
// rotating root so a tilted floor carries it along.
#include <string>

#include "game/progression/MC_Trailing.h"

namespace tiptoe {

class MC_TrailingFootprints : public MC_Trailing {
  TIPTOE_COMPONENT(MC_TrailingFootprints)

 public:
  static constexpr float kFirstStep = 0.1f;
  static constexpr float kStepInterval = 0.15f;
  /// Sideways distance of a foot from the path.
  static constexpr float kFootOffset = 0.6f;
  /// Height of a footprint above the level root.
  static constexpr float kPrintHeight = 0.2f;

  void Init() override;

  /// Template path of the footprint effect (its root carries ZK_Effect).
  std::string eff;
  /// The next foot is the right one.
  bool isRight = false;
  /// Seconds of movement to the next footprint.
  float timer = kFirstStep;

 protected:
  void UpdateParts(float dt) override;

 private:
  void PlaceFootprint();
};

}  // namespace tiptoe
