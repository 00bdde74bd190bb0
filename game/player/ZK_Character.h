#pragma once
// The player's agent (see ZK_CharacterCore for what both agents share). Beyond
// the shared behaviour it wears the space suit in space levels, records its
// movement direction for footprint trails, plays the coin animation, fires
// the gun skill, and its pass timer ends the level (waiting for the second
// agent in mirror levels). Its look operations are passed on to the second
// agent while that one is active; skin and trail changes always are.
#include "game/player/ZK_CharacterCore.h"

namespace tiptoe {

class ZK_GuardBase;

class ZK_Character : public ZK_CharacterCore<ZK_Character> {
  TIPTOE_COMPONENT(ZK_Character)

 public:
  // ---- set up in the agent's template ----
  Ref<Renderer> _RendererSpaceMan;
  std::shared_ptr<Material> _MatSpaceManNormal;
  std::shared_ptr<Material> _MatSpaceManCamouflage;

  // ---- run time ----
  /// The current movement direction (read by footprint trails).
  Vec3 _spaceDir{0};

  using ZK_CharacterCore::RefreshSkin;
  using ZK_CharacterCore::RefreshTrailing;
  bool RefreshSkin(const std::string& skinSite, int initialUnlockType) override;
  bool RefreshTrailing(const std::string& trailingSite) override;
  void CharacterInvisible() override;
  void CharacterInvisibleResume() override;
  void CharacterReduce() override;
  void CharacterReduceResume() override;
  void StartCamouflage() override;
  void StopCamouflage() override;

  /// The coin pickup's animation, unless it is already playing.
  void PlayAnimGetCoin();
  /// The gun skill: shoot `guard` (turn, fire, kill, put the gun away).
  void ShootGuard(ZK_GuardBase* guard);
  /// The space suit instead of the skin model (true), or the reverse.
  void ShowSpaceMan(bool isShow);
  bool IsSpaceManShown() const { return _spaceManShown; }
  void ResetVelocity();

 protected:
  ECharacterState PartnerState() const override;
  void OnSpawn() override;
  void UpdatePassing() override;
  void RecordSpaceDir(const Vec3& dir) override { _spaceDir = dir; }
  bool SkinModelInUse() const override { return !_spaceManShown; }

 private:
  bool _spaceManShown = false;
};

}  // namespace tiptoe
