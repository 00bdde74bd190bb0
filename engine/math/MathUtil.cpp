/*
 * Rotation, vector and scalar helpers that work in degrees on the outside and convert to radians
 * only around the trigonometric calls. They are free functions without shared mutable state, so
 * call order does not matter. Degenerate input, such as a zero axis or parallel directions, is
 * caught before a division or normalisation and gets a fixed fallback.
 */
#include "engine/math/MathUtil.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tiptoe {
namespace {
// fmod keeps the sign, so -90 needs 360 added to become 270. For a tiny negative such as -1e-6
// that sum rounds to 360 itself, which the second test turns into 0.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0) d += 360.f;
  if (d >= 360.f) d -= 360.f;
  return d;
}
}  // namespace

Quat EulerToQuat(const Vec3& degrees) {
  Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, Vectors::kRight);
  Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, Vectors::kUp);
  Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, Vectors::kForward);
  return qy * qx * qz;
}

Vec3 QuatToEuler(const Quat& q) {
  // R = Ry * Rx * Rz, so R[1][2] = -sin x, R[0][2] / R[2][2] give y and
  // R[1][0] / R[1][1] give z (row, column). glm stores columns first.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto R = [&](int row, int col) { return m[col][row]; };
  // Rounding can push the entry slightly past 1, where asin would return NaN.
  float sx = std::clamp(-R(1, 2), -1.f, 1.f);
  float x, y, z;
  if (std::fabs(sx) > 0.99999f) {
    // Looking straight up or down: y and z turn about the same axis, keep z at 0.
    x = std::asin(sx);
    // The turn about z folds into y here: x = 90, y = 30, z = 10 reads back as about 90, 20, 0,
    // the same rotation.
    y = std::atan2(-R(2, 0), R(0, 0));
    z = 0;
  } else {
    x = std::asin(sx);
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  float len = glm::length(axis);
  if (len < 1e-9f) return kIdentity;
  return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = Normalized(forward);
  if (glm::length(f) < 1e-9f) return kIdentity;
  // The order matters: up x f gives a right vector whose f x r points towards `up`; reversed, the
  // result would be upside down.
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Up and forward are parallel: any right that is perpendicular will do.
    r = glm::cross(std::fabs(f.y) < 0.9f ? Vectors::kUp : Vectors::kForward, f);
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 a = Normalized(from), b = Normalized(to);
  if (glm::length(a) < 1e-9f || glm::length(b) < 1e-9f) return kIdentity;
  float d = glm::dot(a, b);
  if (d > 0.999999f) return kIdentity;
  // Opposite directions define no single axis, so a half turn about any perpendicular one serves.
  // If `a` lies along kRight that cross product vanishes, hence the second try with kUp.
  if (d < -0.999999f) {
    Vec3 axis = glm::cross(Vectors::kRight, a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(Vectors::kUp, a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  return glm::normalize(glm::rotation(a, b));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float AngleBetween(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped; the cap at 1 keeps
  // acos in its domain.
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return 2.f * std::acos(d) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = AngleBetween(from, to);
  if (angle < 1e-6f) return to;
  // The limit becomes a fraction of the whole turn: 30 of 90 degrees is t = 1/3.
  return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

float Angle(const Vec3& from, const Vec3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0;
  return std::acos(std::clamp(glm::dot(from, to) / denom, -1.f, 1.f)) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  // The length of `axis` scales only the first argument, so it must be 1: with length 2, 45
  // degrees would read as about 63.
  return std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to)) * kRad2Deg;
}

Vec3 Normalized(const Vec3& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0);
}
float Magnitude(const Vec3& v) { return glm::length(v); }
Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0 ? v * (maxLength / len) : v;
}
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
  float n2 = glm::dot(normal, normal);
  if (n2 < 1e-15f) return v;
  // Dividing by the squared length lets `normal` have any non-zero length.
  return v - normal * (glm::dot(v, normal) / n2);
}

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
// floor rounds downwards, so negatives wrap too: -90 over 360 gives 270.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
float DeltaAngle(float current, float target) {
  // From 350 to 10 the raw -340 wraps to 20; from 10 to 350, 340 becomes -20.
  float d = Repeat(target - current, 360.f);
  if (d > 180.f) d -= 360.f;
  return d;
}
bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 near 1000, but never drops below
  // 1e-6.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.f);
  return m;
}

}  // namespace tiptoe
