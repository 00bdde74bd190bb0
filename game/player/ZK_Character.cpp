/*
 * Fills in the hooks that the shared state machine calls: OnSpawn on entering Spawn, UpdatePassing
 * on each frame of Passing. The look overrides run the core's version first and then repeat the
 * call on the second agent. Which body is visible follows from _spaceManShown together with the
 * core's _isCamouflage.
 */
#include "game/player/ZK_Character.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/player/AgentLinks.h"
#include "game/props/MC_Knife.h"
#include "game/player/ZK_Character2.h"

namespace tiptoe {

namespace {
/// The second agent while it is switched on (mirror levels).
ZK_Character2* ActiveSecond() {
  ZK_Character2* second = ZK_Character2::existing();
  return second && second->gameObject()->activeInHierarchy() ? second : nullptr;
}
}  // namespace

// Without a second agent this gives None, which the mirror-level checks read as a partner that has
// not arrived yet.
ECharacterState ZK_Character::PartnerState() const {
  ZK_Character2* second = ZK_Character2::existing();
  return second ? second->CharacterState() : ECharacterState::None;
}

// Runs on every Spawn, so the coefficient follows the type of the level about to be played.
void ZK_Character::OnSpawn() { _moveCoefficient = AgentLinks::CurLevelType() == ELevelType::Space ? 13.f : 17.f; }

void ZK_Character::UpdatePassing() {
  // In a mirror level the level ends only once both agents stand in an exit.
  if (AgentLinks::CurLevelType() == ELevelType::Mirror && PartnerState() != ECharacterState::Passing) return;
  // The last level of a chapter holds one second longer: with a _passAnimDur of 2 the limit is 3.
  const float limit = _passAnimDur + (AgentLinks::IsCurChapLastestLevel() ? 1.f : 0.f);
  // Once the limit is reached, later frames stop here, so GamePass is called once per pass;
  // entering Passing sets the timer back to 0.
  if (_passAnimTimer >= limit) return;
  _passAnimTimer += Time::deltaTime();
  if (_passAnimTimer >= limit) AgentLinks::GamePass();
}

// The result speaks for the first agent only; whether the second one could load the skin is not
// reported.
bool ZK_Character::RefreshSkin(const std::string& skinSite, int initialUnlockType) {
  const bool changed = ZK_CharacterCore::RefreshSkin(skinSite, initialUnlockType);
  if (ZK_Character2* second = ZK_Character2::existing()) second->RefreshSkin(skinSite, initialUnlockType);
  return changed;
}

bool ZK_Character::RefreshTrailing(const std::string& trailingSite) {
  const bool changed = ZK_CharacterCore::RefreshTrailing(trailingSite);
  if (ZK_Character2* second = ZK_Character2::existing()) second->RefreshTrailing(trailingSite);
  return changed;
}

void ZK_Character::CharacterInvisible() {
  ZK_CharacterCore::CharacterInvisible();
  // The suit's material is swapped even while the suit is hidden, so it is already right when
  // ShowSpaceMan turns it on.
  if (_RendererSpaceMan && _MatSpaceManCamouflage) _RendererSpaceMan->SetSharedMaterial(_MatSpaceManCamouflage);
  if (ZK_Character2* second = ActiveSecond()) second->CharacterInvisible();
}

void ZK_Character::CharacterInvisibleResume() {
  ZK_CharacterCore::CharacterInvisibleResume();
  if (_RendererSpaceMan && _MatSpaceManNormal) _RendererSpaceMan->SetSharedMaterial(_MatSpaceManNormal);
  if (ZK_Character2* second = ActiveSecond()) second->CharacterInvisibleResume();
}

void ZK_Character::CharacterReduce() {
  ZK_CharacterCore::CharacterReduce();
  if (ZK_Character2* second = ActiveSecond()) second->CharacterReduce();
}

void ZK_Character::CharacterReduceResume() {
  ZK_CharacterCore::CharacterReduceResume();
  if (ZK_Character2* second = ActiveSecond()) second->CharacterReduceResume();
}

void ZK_Character::StartCamouflage() {
  ZK_CharacterCore::StartCamouflage();
  if (ZK_Character2* second = ActiveSecond()) second->StartCamouflage();
}

void ZK_Character::StopCamouflage() {
  ZK_CharacterCore::StopCamouflage();
  if (ZK_Character2* second = ActiveSecond()) second->StopCamouflage();
}

void ZK_Character::PlayAnimGetCoin() {
  if (!_anim) return;
  // Leaves a running clip alone, so coins picked up in quick succession do not restart it.
  if (_anim->GetCurrentStateInfo(0).IsName("Base Layer.GetCoin_Char")) return;
  _anim->Play("GetCoin_Char");
}

void ZK_Character::ShootGuard(ZK_GuardBase* guard) {
  if (!guard) return;
  Transform* body = guard->_guard ? guard->_guard.Get() : guard->transform();
  // The kill runs only after the turn towards the target, some frames later, so the guard is held
  // by a Ref and looked up again at that moment.
  Ref<ZK_GuardBase> target(guard);
  ShootTarget(body, [target](Vec3 from) {
    if (ZK_GuardBase* g = target.Get()) g->ShootDead(from);
  });
}

void ZK_Character::ShowSpaceMan(bool isShow) {
  _spaceManShown = isShow;
  if (_RendererSpaceMan) _RendererSpaceMan->gameObject()->SetActive(isShow && !_isCamouflage);
  // Needs _spaceManShown to be set already, because it asks SkinModelInUse whether the skin model
  // may show.
  RefreshBodyLook();
}

void ZK_Character::ResetVelocity() { SetVelocity(Vec3(0)); }

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Character, [](auto& t) {
  using C = tiptoe::ZK_Character;
  C::DescribeFields(t);
  t.Field("_RendererSpaceMan", &C::_RendererSpaceMan);
  t.Custom("_MatSpaceManNormal", [](C& c, const tiptoe::JsonValue& v, tiptoe::FieldContext&, std::string& e) {
    return tiptoe::ReadMaterialField(v, c._MatSpaceManNormal, e);
  });
  t.Custom("_MatSpaceManCamouflage", [](C& c, const tiptoe::JsonValue& v, tiptoe::FieldContext&, std::string& e) {
    return tiptoe::ReadMaterialField(v, c._MatSpaceManCamouflage, e);
  });
})
