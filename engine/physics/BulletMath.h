#pragma once
// Internal to engine/physics: our vectors to Bullet's and back. The numbers map
// one to one; Bullet never needs to know the world is left-handed.
#include <btBulletDynamicsCommon.h>

#include "engine/math/MathUtil.h"

namespace tiptoe {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vec3 ToVec3(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat ToQuat(const btQuaternion& q) { return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z())); }

}  // namespace tiptoe
