/*
 * Drops the pick-up to its parent's ground height, then waits for the agent's layer to touch it.
 */
#include "game/props/ZK_Prop_Camouflage.h"

#include "engine/physics/Collider.h"
#include "game/player/ZK_Character.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Prop_Camouflage::Init() {
  const Vec3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, 0, p.z});
}

void ZK_Prop_Camouflage::OnTriggerEnter(Collider* other) {
  // The `activeSelf` test ignores a second contact reported after the pick-up was switched off, so
  // camouflage starts once.
  if (!IsOnLayer(other, "Character") || !gameObject()->activeSelf()) return;
  if (auto* agent = ZK_Character::existing()) agent->StartCamouflage();
  gameObject()->SetActive(false);  // single use
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Camouflage, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
