#include "game/player/CameraFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tiptoe {

Vec3 CameraFit::Position(const Quat& rotation, float fieldOfView, float aspect, float nearClip, const ScreenBand& band,
                         const Vec3& boxMin, const Vec3& boxMax) {
  const Vec3 right = rotation * Vec3(1, 0, 0), up = rotation * Vec3(0, 1, 0), forward = rotation * Vec3(0, 0, 1);
  const float tanUp = std::tan(glm::radians(fieldOfView) * 0.5f), tanAcross = tanUp * aspect;
  // The band's edges as slopes of the view: a point at depth d in front of the
  // camera is on the band's left edge when it lies left * d to the side.
  const float left = (band.left * 2 - 1) * tanAcross, rightEdge = (band.right * 2 - 1) * tanAcross;
  const float bottom = (band.bottom * 2 - 1) * tanUp, top = (band.top * 2 - 1) * tanUp;

  // With the camera at (cx, cy, cz) in its own axes, a corner (x, y, z) is
  // inside when left <= (x - cx) / (z - cz) <= right, and likewise upwards:
  // cx - left * cz <= x - left * z and cx - right * cz >= x - right * z.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float acrossLow = kInf, acrossHigh = -kInf, upLow = kInf, upHigh = -kInf, nearest = kInf;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? boxMax.x : boxMin.x, (i & 2) ? boxMax.y : boxMin.y, (i & 4) ? boxMax.z : boxMin.z);
    const float x = glm::dot(corner, right), y = glm::dot(corner, up), z = glm::dot(corner, forward);
    acrossLow = std::min(acrossLow, x - left * z);
    acrossHigh = std::max(acrossHigh, x - rightEdge * z);
    upLow = std::min(upLow, y - bottom * z);
    upHigh = std::max(upHigh, y - top * z);
    nearest = std::min(nearest, z);
  }
  // The farthest forward the camera may stand for each direction; the box
  // fills the band in the tighter one.
  const float depth = std::min({(acrossLow - acrossHigh) / (rightEdge - left), (upLow - upHigh) / (top - bottom),
                                nearest - nearClip});
  // Any cx between these keeps the box inside across; the middle leaves equal slack.
  const float cx = ((acrossHigh + rightEdge * depth) + (acrossLow + left * depth)) * 0.5f;
  const float cy = ((upHigh + top * depth) + (upLow + bottom * depth)) * 0.5f;
  return right * cx + up * cy + forward * depth;
}

}  // namespace tiptoe
