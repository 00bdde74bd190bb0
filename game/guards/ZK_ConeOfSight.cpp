#include "game/guards/ZK_ConeOfSight.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_ConeOfSight::Init(ZK_GuardBase* guard) {
  _guard = Ref<ZK_GuardBase>(guard);
  // The array is born as zeros, which would mean no view at all. Filling it with -1 makes
  // directions that the first sweep leaves untouched show the full range.
  m_aDepthBuffer.fill(-1);
  MaterialCloner();
  _initialized = true;
}

void ZK_ConeOfSight::MaterialCloner() {
  auto* renderer = gameObject()->GetComponentInChildren<Renderer>(true);
  if (!renderer) return;
  // Every cone owns its material: one guard's depths must not show on another.
  std::vector<std::shared_ptr<Material>> copies;
  // Empty slots are copied as empty so the other materials keep their slot numbers.
  for (const auto& m : renderer->sharedMaterials()) copies.push_back(m ? m->Clone() : m);
  renderer->SetSharedMaterials(copies);
  m_ConeOfSightMat = copies.empty() ? nullptr : copies.front();
  // The fan mesh has a diameter of 1.
  renderer->transform()->SetLocalScale(Vec3{2 * _maxDistance});
  // The angle is sent only here, while the sweep reads _sightAngle every frame, so a later change
  // would move the rays but not the drawn angle.
  if (m_ConeOfSightMat) m_ConeOfSightMat->SetFloat("_SightAngle", _sightAngle);
}

void ZK_ConeOfSight::Alarm() {
  if (m_ConeOfSightMat) m_ConeOfSightMat->SetColor("_Color", Color(1.f, 0.16f, 0.12f, 0.7f));
}

void ZK_ConeOfSight::LateUpdate() {
  if (_initialized) UpdateViewDepthBuffer();
}

void ZK_ConeOfSight::PrepareUnitRays() {
  if (_unitRaysAngle == _sightAngle) return;
  _unitRaysAngle = _sightAngle;
  const float step = _sightAngle / BUFFER_SIZE;
  for (int i = 0; i < BUFFER_SIZE; ++i) {
    const double theta = (step * i - _sightAngle * 0.5) * (-3.14159265358979 / 180.0);
    _unitRays[i] = Vec3{static_cast<float>(std::cos(theta)), 0, static_cast<float>(std::sin(theta))};
  }
}

void ZK_ConeOfSight::UpdateViewDepthBuffer() {
  static const unsigned mask = Layers::GetMask({"Character"}) | 0x2200u;
  static const int characterLayer = LayerOf("Character");
  PrepareUnitRays();
  // Direction i lies at -(i * step + yaw - angle / 2) degrees in the floor's
  // plane: the yaw part is one turn of all of them, then the floor's tilt.
  const float yaw = transform()->eulerAngles().y * (-3.14159265f / 180.f);
  const float c = std::cos(yaw), s = std::sin(yaw);
  const glm::mat3 turn = glm::mat3_cast(CurrentFloorRotation()) * glm::mat3(c, 0, s, 0, 1, 0, -s, 0, c) * _maxDistance;
  for (int i = 0; i < BUFFER_SIZE; ++i) _rays[i] = turn * _unitRays[i];
  Physics::RaycastFan(transform()->position(), _rays, _hits, _maxDistance, mask);
  const bool unseen = IsAgentUnseen();
  for (int i = 0; i < BUFFER_SIZE; ++i) {
    const RaycastHit& hit = _hits[i];
    if (!hit.collider) {
      m_aDepthBuffer[i] = -1;
      continue;
    }
    m_aDepthBuffer[i] = hit.distance / _maxDistance;
    if (const GameObject* go = hit.gameObject(); unseen && go && go->layer() == characterLayer) {
      // An unseen agent does not cut the fan; the rest of this sweep keeps last frame's depths.
      m_aDepthBuffer[i] = -1;
      break;
    }
  }
  if (m_ConeOfSightMat) m_ConeOfSightMat->SetFloatArray("_SightDepthBuffer", m_aDepthBuffer.data(), BUFFER_SIZE);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_ConeOfSight, [](auto& t) {
  t.Field("_sightAngle", &tiptoe::ZK_ConeOfSight::_sightAngle);
  t.Field("_maxDistance", &tiptoe::ZK_ConeOfSight::_maxDistance);
})
