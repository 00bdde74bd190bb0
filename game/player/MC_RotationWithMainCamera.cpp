/*
 * Copies the main camera's world rotation in LateUpdate, and leaves the object alone without a
 * main camera.
 */
#include "game/player/MC_RotationWithMainCamera.h"

#include "engine/render/Camera.h"

namespace tiptoe {

void MC_RotationWithMainCamera::LateUpdate() {
  if (Camera* cam = Camera::main()) transform()->SetRotation(cam->transform()->rotation());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RotationWithMainCamera, nullptr)
