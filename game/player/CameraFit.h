#pragma once
// Where a perspective camera of a fixed turn has to stand so that a box fills
// a part of the screen as large as it can while staying whole inside it: the
// camera backs off along its view until the tighter of the two directions
// (across or up) just fits, and centres the box in the other one.
#include "engine/math/MathUtil.h"

namespace tiptoe {

/// A part of the screen, in fractions of its width and height (origin bottom left).
struct ScreenBand {
  float left = 0, bottom = 0, right = 1, top = 1;
};

class CameraFit {
 public:
  /// The camera position; `fieldOfView` is vertical, in degrees, and `aspect`
  /// the whole screen's width over height. The box must lie at least
  /// `nearClip` in front of the camera, so a box too close is pushed out too.
  static Vec3 Position(const Quat& rotation, float fieldOfView, float aspect, float nearClip, const ScreenBand& band,
                       const Vec3& boxMin, const Vec3& boxMax);
};

}  // namespace tiptoe
