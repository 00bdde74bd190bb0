#pragma once
// The tilt of space levels: dragging turns the level's rotation root around
// the world x axis (pitch, by vertical drags) and z axis (yaw, by horizontal
// drags), each held within its limits and eased towards its target. The
// level catalogue holds one, resets it with every floor it builds and runs it
// on every physics step (ZK_SceneManager.DoFixedUpdate).
#include "engine/math/MathUtil.h"
#include "game/core/EGameState.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class Transform;
struct Bounds;

class ZK_LevelTilt {
 public:
  // Target angles in degrees; the defaults matter only before the first floor.
  float _pitch = 25.1f;
  float _pitchSensitivity = 0.1f;  ///< degrees per scaled pixel of finger movement
  float _pitchMin = -20;
  float _pitchMax = 20;
  float _yaw = -48.94f;
  float _yawSensitivity = 0.1f;
  float _yawMin = -20;
  float _yawMax = 20;
  float _dampening = 9;
  // The angles shown.
  float _currentPitch = 0;
  float _currentYaw = 0;

  /// One physics step of `step` seconds; acts only in a Space level while
  /// Playing. Turns `rotateRoot` (may be none).
  void DoFixedUpdate(float step, ELevelType levelType, EGameState gameState, Transform* rotateRoot);
  /// Targets and shown angles back to level (a new floor).
  void Reset();
  /// The world box a floor of world box `floor` may cover at any tilt within
  /// the limits, turning about `pivot` (the rotation root's position).
  Bounds Reach(const Bounds& floor, const Vec3& pivot) const;
};

}  // namespace tiptoe
