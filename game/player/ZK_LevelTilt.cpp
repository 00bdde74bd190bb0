/*
 * Adds the finger drag to the target angles, clamps them and eases the shown angles after them.
 * Letting go leaves the targets alone, so the level settles at the last tilt.
 */
#include "game/player/ZK_LevelTilt.h"

#include "engine/core/Transform.h"
#include "game/core/ZK_Tools.h"
#include "game/player/ZK_Import.h"

namespace tiptoe {

void ZK_LevelTilt::DoFixedUpdate(float step, ELevelType levelType, EGameState gameState, Transform* rotateRoot) {
  if (levelType != ELevelType::Space || gameState != EGameState::Playing) return;
  // A finger being released is still Set and keeps its last step; this test stops that step from
  // being added again.
  if (ZK_Import::PrimaryPointerHeld()) {
    const ZK_Import::FingerList& fingers = ZK_Import::GetFingers(true);
    if (!fingers.empty() && fingers[0]->Set) {
      const Vec2 d = ZK_Import::GetScaledDelta(fingers);
      _pitch += d.y * _pitchSensitivity;
      _yaw -= d.x * _yawSensitivity;
    }
  }
  // Limiting the target itself discards any excess drag, so reversing the finger takes effect at
  // once.
  _pitch = Clamp(_pitch, _pitchMin, _pitchMax);
  _yaw = Clamp(_yaw, _yawMin, _yawMax);
  const float k = ZK_Tools::DampenFactor(_dampening, step);
  _currentPitch = LerpUnclamped(_currentPitch, _pitch, k);
  _currentYaw = LerpUnclamped(_currentYaw, _yaw, k);
  if (rotateRoot) rotateRoot->SetLocalEulerAngles(Vec3(_currentPitch, 0, _currentYaw));
}

void ZK_LevelTilt::Reset() { _pitch = _yaw = _currentPitch = _currentYaw = 0; }

}  // namespace tiptoe
