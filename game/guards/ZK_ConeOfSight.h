#pragma once
// A guard's drawn field of view: a flat fan cut short where walls, obstacles
// or a visible agent block the view. It holds the numbers the patrol guard's
// sight check uses, but decides nothing itself. Every rendered frame while
// active it sweeps 256 rays and hands the depths to its own material.
// Direction i is (cos t, 0, sin t) with t = -(i * angle / 256 + yaw - angle / 2)
// degrees: the middle of the sweep runs along the cone object's right (local
// +x, where the fan mesh points), so content turns the cone -90 degrees about
// up under the guard's body to make it look where the guard looks.
// The directions at yaw 0 are worked out once (again only if the angle
// changes); a frame turns them all by one rotation.
#include <array>
#include <memory>

#include "engine/math/MathUtil.h"
#include "engine/physics/RaycastHit.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Material;
class ZK_GuardBase;

class ZK_ConeOfSight : public Component {
  TIPTOE_COMPONENT(ZK_ConeOfSight)

 public:
  static constexpr int BUFFER_SIZE = 256;

  float _sightAngle = 60;
  float _maxDistance = 6;
  /// Visible depth per direction as a fraction of the range; -1 for the full range.
  std::array<float, BUFFER_SIZE> m_aDepthBuffer{};
  std::shared_ptr<Material> m_ConeOfSightMat;
  Ref<ZK_GuardBase> _guard;

  void Init(ZK_GuardBase* guard);
  void LateUpdate() override;
  void UpdateViewDepthBuffer();
  /// The fan turns red: this guard has seen the agent.
  void Alarm();

 private:
  void MaterialCloner();
  /// Fills _unitRays for _sightAngle when they were made for another angle.
  void PrepareUnitRays();

  bool _initialized = false;
  float _unitRaysAngle = -1;  ///< the sight angle _unitRays were made for
  std::array<Vec3, BUFFER_SIZE> _unitRays{};  ///< unit directions at yaw 0, on a level floor
  std::array<Vec3, BUFFER_SIZE> _rays{};      ///< this frame's, _maxDistance long
  std::array<RaycastHit, BUFFER_SIZE> _hits{};
};

}  // namespace tiptoe
