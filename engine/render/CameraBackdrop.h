#pragma once
// Keeps its object's quad (a "Quad" mesh renderer: 1 x 1, facing the camera)
// standing square to the main camera, `distance` in front of it, and just big
// enough to cover the camera's whole view: a backdrop that fills the screen
// at any shape. The picture (the renderer's "_MainTex") keeps its own aspect
// and is cropped, never stretched; without one (the shader's plain white)
// the quad takes the view's own shape.
// It follows the camera in LateUpdate, after whatever moved it.
//
// Template fields: "distance" (world units along the camera's forward, 150;
// held inside the camera's clip planes).
#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Camera;

class CameraBackdrop : public Component {
  TIPTOE_COMPONENT(CameraBackdrop)

 public:
  /// World units in front of the camera, held inside its clip planes.
  float distance() const { return _distance; }
  void SetDistance(float d) { _distance = d; }

  /// Places the quad in front of `camera` now.
  void FitTo(const Camera& camera);

  void LateUpdate() override;
  int ExecutionOrder() const override { return 1000; }

 private:
  friend struct CameraBackdropFields;
  float _distance = 150;
};

}  // namespace tiptoe
