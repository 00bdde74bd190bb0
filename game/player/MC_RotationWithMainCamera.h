#pragma once
// Keeps its object turned like the main camera, so flat pictures and labels in
// the level always face the viewer.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class MC_RotationWithMainCamera : public Component {
  TIPTOE_COMPONENT(MC_RotationWithMainCamera)

 public:
  void LateUpdate() override;
};

}  // namespace tiptoe
