#pragma once
// A speed meter: how fast and in which direction its object moved in the last
// frame, measured in the parent's space (isLocal) or in world space.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class MC_GetCurSpeed : public Component {
  TIPTOE_COMPONENT(MC_GetCurSpeed)

 public:
  /// Units per second over the last frame.
  float curSpeed = 0;
  /// Unit direction of the last frame's movement; zero at rest.
  Vec3 _curDir{0};
  Vec3 _lastPos{0};
  bool isLocal = true;

  void Start() override;
  void Update() override;

 private:
  Vec3 Position() const;
};

}  // namespace tiptoe
