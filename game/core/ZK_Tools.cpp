#include "game/core/ZK_Tools.h"

#include <cmath>

namespace tiptoe {

float ZK_Tools::AngleSigned(const Vec3& from, const Vec3& to, const Vec3& axis) {
  return std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to)) * 57.29578f;
}

float ZK_Tools::DampenFactor(float dampening, float elapsed) {
  if (dampening < 0) return 1;
  return 1 - std::exp(-dampening * elapsed);
}

}  // namespace tiptoe
