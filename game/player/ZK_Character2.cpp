/*
 * Supplies the points where the second agent departs from the core, chiefly gun methods that
 * change only the gun object and the _gunShown flag. PartnerState looks at the first agent, as
 * that one's looks at this.
 */
#include "game/player/ZK_Character2.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/player/AgentLinks.h"
#include "game/props/MC_Knife.h"
#include "game/player/ZK_Character.h"

namespace tiptoe {

void ZK_Character2::Init() {
  ZK_CharacterCore::Init();
  // Chosen once: at start-up the level type is Normal.
  _moveCoefficient = AgentLinks::CurLevelType() == ELevelType::Space ? 13.f : 17.f;
}

ECharacterState ZK_Character2::PartnerState() const {
  ZK_Character* first = ZK_Character::existing();
  return first ? first->CharacterState() : ECharacterState::None;
}

bool ZK_Character2::RefreshSkin(const std::string& skinSite, int initialUnlockType) {
  // The knife follows the new skin on the next Idle.
  return LoadSkinModel(skinSite, initialUnlockType);
}

void ZK_Character2::ShowGun() {
  if (_gunObj) {
    // A finished shot leaves the gun shrunk to nothing, so its scale is put back before it is
    // shown.
    _gunObj->transform()->SetLocalScale(Vec3(1));
    _gunObj->SetActive(true);
  }
  _gunShown = true;
}

void ZK_Character2::HideGun() {
  if (_gunObj) _gunObj->SetActive(false);
  _gunShown = false;
}

// The shot effect points along the gun's negative right axis here, not along its forward axis as
// in the core.
Vec3 ZK_Character2::ShotEffectDirection(Transform* gun) const { return -gun->right(); }

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Character2, [](auto& t) { tiptoe::ZK_Character2::DescribeFields(t); })
