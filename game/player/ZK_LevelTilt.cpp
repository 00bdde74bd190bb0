/*
 * Turns finger drags into target angles for space levels and eases the shown angles after them.
 * Each acting step adds the scaled drag, clamps the targets, closes part of the gap and writes the
 * result to the root. Reach applies the same limits to a floor's box.
 */
#include "game/player/ZK_LevelTilt.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "game/core/ZK_Tools.h"
#include "game/player/ZK_Import.h"

namespace tiptoe {

void ZK_LevelTilt::DoFixedUpdate(float step, ELevelType levelType, EGameState gameState, Transform* rotateRoot) {
  if (levelType != ELevelType::Space || gameState != EGameState::Playing) return;
  if (ZK_Import::PrimaryPointerHeld()) {
    const ZK_Import::FingerList& fingers = ZK_Import::GetFingers(true);
    if (!fingers.empty() && fingers[0]->Set) {
      const Vec2 d = ZK_Import::GetScaledDelta(fingers);
      // With a sensitivity of 0.1, a scaled drag of 50 pixels adds 5 degrees.
      _pitch += d.y * _pitchSensitivity;
      _yaw -= d.x * _yawSensitivity;
    }
  }
  // Clamping the stored target keeps overshoot from piling up, so dragging back takes effect at
  // once.
  _pitch = Clamp(_pitch, _pitchMin, _pitchMax);
  _yaw = Clamp(_yaw, _yawMin, _yawMax);
  const float k = ZK_Tools::DampenFactor(_dampening, step);
  // Runs without input too, so the tilt keeps settling after the finger lifts.
  _currentPitch = LerpUnclamped(_currentPitch, _pitch, k);
  _currentYaw = LerpUnclamped(_currentYaw, _yaw, k);
  if (rotateRoot) rotateRoot->SetLocalEulerAngles(Vec3(_currentPitch, 0, _currentYaw));
}

void ZK_LevelTilt::Reset() { _pitch = _yaw = _currentPitch = _currentYaw = 0; }

Bounds ZK_LevelTilt::Reach(const Bounds& floor, const Vec3& pivot) const {
  // Within +-20 degrees a corner swings farthest at the limits or, along the
  // view, level; the nine pairs of those angles bound every tilt.
  Bounds out{floor.min, floor.max};
  for (float pitch : {_pitchMin, 0.f, _pitchMax})
    for (float yaw : {_yawMin, 0.f, _yawMax}) {
      const Quat turn = EulerToQuat(Vec3(pitch, 0, yaw));
      for (int i = 0; i < 8; ++i) {
        const Vec3 p = pivot + turn * (floor.Corner(i) - pivot);
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
      }
    }
  return out;
}

}  // namespace tiptoe
