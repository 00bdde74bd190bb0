#include "game/props/MC_SpotLight.h"

#include "game/player/ZK_Character.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void MC_SpotLight::LateUpdate() {
  auto* agent = ZK_Character::existing();
  if (!agent) return;
  Transform* model = agent->_show ? agent->_show.Get() : agent->transform();
  const Quat floor = CurrentFloorRotation();
  const Vec3 up = floor * Vectors::kUp;
  transform()->SetPosition(model->position() + 13.f * up);
  // The floor's rotation turned 90 degrees about its right axis looks down its up axis.
  transform()->SetRotation(floor * AngleAxis(90.f, Vectors::kRight));
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_SpotLight, nullptr)
