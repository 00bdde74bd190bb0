#pragma once
// The world is left-handed: x right, y up, z forward. Rotations are plain
// quaternions; Euler angles (degrees) compose as q = qy * qx * qz, i.e. z is
// applied first, then x, then y, and read back in 0..360 per axis.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tiptoe {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kDeg2Rad = 0.017453292f;

namespace Vectors {
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
}  // namespace Vectors

inline const Quat kIdentity{1, 0, 0, 0};

/// Rotation from Euler angles in degrees (z, then x, then y).
Quat EulerToQuat(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), that EulerToQuat turns back into `q`.
Vec3 QuatToEuler(const Quat& q);
/// Rotation of `degrees` about `axis` (need not be unit length).
Quat AngleAxis(float degrees, const Vec3& axis);
/// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vectors::kUp);
/// Shortest rotation taking direction `from` to direction `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Spherical blend of two rotations, `t` clamped to 0..1.
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Angle in degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b);
/// Rotates `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Unsigned angle in degrees between two directions (0 for a zero vector).
float Angle(const Vec3& from, const Vec3& to);
/// atan2(axis . (from x to), from . to) in degrees: with axis up, forward to right is +90.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

Vec3 Normalized(const Vec3& v);  ///< zero stays zero
/// Length in the vector's own units.
float Magnitude(const Vec3& v);
/// `v` shortened to at most `maxLength`, direction kept.
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
/// Steps at most `maxDelta` towards `target`, landing on it when closer.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
/// `v` without its part along `normal` (unchanged for a zero normal).
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);

/// `v` limited to lo..hi.
float Clamp(float v, float lo, float hi);
/// `v` limited to 0..1.
float Clamp01(float v);
float Lerp(float a, float b, float t);  ///< t clamped to 0..1
/// a + (b - a) * t, extrapolating outside 0..1.
float LerpUnclamped(float a, float b, float t);
/// Where `v` lies from `a` (0) to `b` (1), clamped; 0 when a == b.
float InverseLerp(float a, float b, float v);
/// `t` wrapped into [0, length).
float Repeat(float t, float length);
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
/// Equal within a relative 1e-6 (absolute near zero).
bool Approximately(float a, float b);

/// Scale-rotation-translation matrix (scale applied first).
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace tiptoe
