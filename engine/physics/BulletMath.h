#pragma once
// Internal to engine/physics: our vectors to Bullet's and back. The numbers map
// one to one; Bullet never needs to know the world is left-handed.
#include <btBulletDynamicsCommon.h>

#include "engine/math/MathUtil.h"

namespace tiptoe {

/// Our vector as Bullet's.
inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
/// Our rotation as Bullet's.
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
/// A pose as Bullet's transform.
inline btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }
/// Bullet's vector as ours.
inline Vec3 ToVec3(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
/// Bullet's rotation as ours, normalised.
inline Quat ToQuat(const btQuaternion& q) { return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z())); }

}  // namespace tiptoe
