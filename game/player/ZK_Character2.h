#pragma once
// The second agent of mirror levels: steered by the same finger as the first,
// it must reach an exit too. Its object is switched on only while a mirror
// level is built; the game loop drives it in every level all the same. It
// differs from the first agent in that it keeps the movement coefficient it
// chose at start-up, leaves ending the level to the first agent's pass timer,
// has no space suit and does not touch the knife when its gun or skin changes.
#include "game/player/ZK_CharacterCore.h"

namespace tiptoe {

class ZK_Character2 : public ZK_CharacterCore<ZK_Character2> {
  TIPTOE_COMPONENT(ZK_Character2)

 public:
  void Init() override;
  using ZK_CharacterCore::RefreshSkin;
  using ZK_CharacterCore::RefreshTrailing;
  bool RefreshSkin(const std::string& skinSite, int initialUnlockType) override;
  void ShowGun() override;
  void HideGun() override;

 protected:
  ECharacterState PartnerState() const override;
  Vec3 ShotEffectDirection(Transform* gun) const override;
};

}  // namespace tiptoe
