#pragma once
// A level piece that spins steadily, driven by the engine's own frame (it also
// turns behind screens and during a pause). The amount is per frame, so the
// spin speed follows the frame rate, as the level content was tuned.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Rigidbody;

class LevelItemRotate : public Component {
  TIPTOE_COMPONENT(LevelItemRotate)

 public:
  /// Euler degrees added every frame around the piece's own axes.
  Vec3 RotateVector{0};

  void Start() override;
  void Update() override;

 private:
  Ref<Rigidbody> _rig;
};

}  // namespace tiptoe
