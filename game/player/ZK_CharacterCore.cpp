/*
 * Moves, animates and dresses an agent, as template code shared by both controller classes.
 * Control enters through SetCharacterState, whose entry actions prepare or end a run, and through
 * DoUpdate, which turns the current state into a rigidbody velocity. Touching an exit volume
 * starts a routine that walks the agent in and finishes by entering Passing; entering Idle or Dead
 * cancels that walk. A shot is a second routine, and isShooting keeps steering from turning the
 * figure meanwhile. Skin, disguise, invisibility, gun and knife are kept as flags that small
 * refresh methods combine. Init has to run first, since it finds the body, the animator and the
 * turning child used by the rest.
 */
#include "game/player/ZK_CharacterCore.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/ZK_Tools.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/player/AgentLinks.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/player/ZK_Import.h"
#include "game/progression/MC_Trailing.h"
#include "game/progression/SSkinInfo.h"
#include "game/progression/STrailingInfo.h"
#include "game/props/MC_Knife.h"

namespace tiptoe {

namespace {

/// Downward pull added to every steering velocity, so the agent stays pressed to the floor.
constexpr Vec3 kPressDown{0, -10, 0};
/// A full joystick deflection, pixels.
constexpr float kAnchorRadius = 50;
/// Share of the full speed reached at a full deflection.
constexpr float kDragSpeed = 0.77f;
/// Seconds of each leg and of the final turn of the exit approach.
constexpr float kApproachLeg = 0.2f;
/// Height below which the agent has fallen out of the level.
constexpr float kFallHeight = -10;
// The agent's centre this low has sunk through the floor: where it did tells a
// trap door from an edge, before the fall drifts it sideways.
constexpr float kSunkHeight = -0.3f;

/// An Euler angle in 0..360 as a signed angle in (-180, 180].
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

// A JSON null is valid and clears the field. A value that is neither null nor a string fails and
// leaves the field as it was.
bool ReadMaterialField(const JsonValue& v, std::shared_ptr<Material>& out, std::string& error) {
  if (v.IsNull()) return out.reset(), true;
  if (!v.IsString()) {
    error = "expected the resource path of a material";
    return false;
  }
  // The field is overwritten before the check, so a path that fails to load leaves it empty rather
  // than holding the earlier material.
  out = Material::Load(v.AsString());
  if (!out) {
    error = "no material " + v.AsString();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- set-up and states

template <class Self>
void ZK_CharacterCore<Self>::Init() {
  // Finds the parts the other methods work on. Missing ones are tolerated: later code tests each
  // pointer before use, so an agent without an animator or a body still runs through its states.
  GameObject* go = this->gameObject();
  _rigidbody = go->template GetComponentInChildren<Rigidbody>(true);
  _anim = go->template GetComponentInChildren<Animator>(true);
  UpdateCenterOfMass();
  _show = this->transform()->Find("Agent/Show");
  if (!_show) Log::Error(std::string(Self::kTypeName) + ": no child \"Agent/Show\"");
  // Taken before any state has frozen the body. Idle puts these constraints back after Passing or
  // Dead has replaced them with FreezeAll.
  if (_rigidbody) _defaultConstraints = _rigidbody->constraints();
  // The look the template was made with counts as the first skin until a skin is put on.
  if (_rootShow && _rootShow->childCount() > 0 && !_skinModel) {
    // Recording the built-in model here lets the first LoadSkinModel remove it like any other
    // skin, and gives ApplySkinLook the materials to restore after invisibility.
    _skinModel = _rootShow->GetChild(0)->gameObject();
    _skinRenderers.clear();
    for (Renderer* r : _skinModel->template GetComponentsInChildren<Renderer>(true))
      _skinRenderers.emplace_back(r, r->sharedMaterial());
    _rendererShow = _skinRenderers.empty() ? nullptr : _skinRenderers.front().first.Get();
    _normalMaterial = _skinRenderers.empty() ? nullptr : _skinRenderers.front().second;
  }
  if (_knife) _knife->Init();
}

template <class Self>
void ZK_CharacterCore<Self>::SetCharacterState(ECharacterState value) {
  // Writing the current state runs no entry actions, so an agent already in Idle is reset by going
  // through Spawn, which differs from Idle and leads on to it.
  if (value == _characterState) return;
  // Stored before the entry actions run, because Spawn changes the state again from inside
  // EnterState. Storing it afterwards would overwrite Idle with Spawn.
  _characterState = value;
  EnterState(value);
}

template <class Self>
void ZK_CharacterCore<Self>::EnterState(ECharacterState value) {
  switch (value) {
    // Spawn lasts no longer than this call: OnSpawn runs first, then the nested change performs
    // the whole Idle reset.
    case ECharacterState::Spawn:
      OnSpawn();
      SetCharacterState(ECharacterState::Idle);
      break;
    case ECharacterState::Idle:
      // A walk into the exit still under way belongs to a run that is over.
      StopPassAnim();
      // Lifts the FreezeAll left by the exit walk or by death; without this the agent could not be
      // steered in the next run.
      if (_rigidbody) _rigidbody->SetConstraints(_defaultConstraints);
      if (_anim) _anim->Play("GamePlay_Char");
      if (_isCamouflage) StopCamouflage();
      HideGun();
      HideTrail();
      // HideGun is virtual and an override may leave the knife alone, so the knife is refreshed
      // and reset here in its own right.
      RefreshKnifeVisible();
      if (_knife) _knife->ResetKnife();
      // After the first frame at the spawn point, so the trail starts clean there.
      this->Invoke("ShowTrail", 0.02f, [this] { ShowTrail(); });
      break;
    case ECharacterState::Playing:
      // (0, 0) means "no anchor yet" to FingerMotion, so a stale anchor from the previous run
      // cannot steer this one.
      LastCenterPos = Vec2(0);
      _sunk = false;
      break;
    case ECharacterState::Passing: {
      _passAnimTimer = 0;
      const float reduced = AgentLinks::ReducerScale();
      // The exact comparison of floats works because CharacterReduce sets the scale from this same
      // ReducerScale value.
      const bool small = this->transform()->localScale() == Vec3(reduced);
      if (_anim) _anim->Play(small ? "GamePassSmall_Char" : "GamePass_Char");
      this->Invoke("HitBoss", 0.4f, [] { AgentLinks::HitBoss(); });
      break;
    }
    case ECharacterState::Dead:
      StopPassAnim();
      // Entering Dead also cancels an exit walk, whose routine would otherwise go on placing the
      // agent and then switch it to Passing.
      SetVelocity(Vec3(0));
      if (_rigidbody) _rigidbody->SetConstraints(RigidbodyConstraints::FreezeAll);
      break;
    case ECharacterState::None:
      break;
  }
}

// ---------------------------------------------------------------- per frame

template <class Self>
void ZK_CharacterCore<Self>::DoUpdate(float) {
  // Does the work of the current state. None and Spawn need none, as Spawn has already become Idle
  // by the time a frame runs.
  switch (_characterState) {
    case ECharacterState::Idle:
      SetVelocity(kPressDown);
      break;
    case ECharacterState::Playing:
      // Repeated each frame because the result depends on the agent's scale, which shrinking can
      // change during a run.
      UpdateCenterOfMass();
      if (AgentLinks::CurLevelType() == ELevelType::Space)
        TiltMotion();
      else
        FingerMotion();
      // Records the first sunk position of the run only. This test stands before the fall test, so
      // even a single long frame that drops the agent from above -0.3 to below -10 has _sunkAt set
      // before it is reported.
      if (!_sunk && this->transform()->position().y < kSunkHeight) {
        _sunk = true;
        _sunkAt = this->transform()->position();
      }
      if (this->transform()->position().y <= kFallHeight) AgentLinks::CharacterFell(_sunkAt);
      if (_knife && _knife->gameObject()->activeInHierarchy()) _knife->DoUpdata();
      break;
    case ECharacterState::Passing:
      UpdatePassing();
      break;
    case ECharacterState::Dead:
      UpdateCenterOfMass();
      // Takes the shortest turn that brings the agent's up axis onto world up and applies a tenth
      // of what remains on each call, while the body moves faster than 2.
      if (glm::length(Velocity()) > 2) {
        Transform* tr = this->transform();
        const Quat upright = FromToRotation(tr->up(), Vectors::kUp) * tr->rotation();
        tr->SetRotation(Slerp(tr->rotation(), upright, 0.1f));
      }
      break;
    default:
      break;
  }
}

template <class Self>
void ZK_CharacterCore<Self>::DoLateUpdate(float) {
  Transform* root = AgentLinks::RotateRoot();
  // Overwrites the world rotation, so these parts do not take part in the turns of the agent they
  // belong to.
  if (_rootWorld && root) _rootWorld->SetRotation(root->rotation());
}

template <class Self>
void ZK_CharacterCore<Self>::FingerMotion() {
  // Turns the first finger's drag into a velocity. Further fingers are ignored.
  const ZK_Import::FingerList& fingers = ZK_Import::GetFingers(true);
  if (fingers.empty()) {
    // Coast: the speed falls by a fifth each frame.
    const Vec3 v = Velocity();
    // From (5, -10, 0) the next values are (4, -10, 0) and (3.2, -10, 0): sideways speed fades
    // while the downward pull stays.
    SetVelocity(v + (kPressDown - v) * 0.2f);
    return;
  }
  const ZK_Import::Finger& f = *fingers[0];
  // The frame of the touch only sets the anchor; the body keeps its previous velocity until the
  // next frame.
  if (f.Down) {
    LastCenterPos = f.StartScreenPosition;
    return;
  }
  // A drag that began before the run started anchors where it began.
  if (LastCenterPos == Vec2(0)) LastCenterPos = f.StartScreenPosition;
  // The anchor trails the finger by at most the joystick radius, so turning
  // the finger round turns the agent round at once.
  if (glm::length(f.ScreenPosition - LastCenterPos) > kAnchorRadius)
    LastCenterPos = f.ScreenPosition + kAnchorRadius * glm::normalize(LastCenterPos - f.ScreenPosition);
  // The drag is now at most 50 pixels long. With the anchor at (100, 100) and the finger at (180,
  // 100), the anchor moves to (130, 100) and the drag is (50, 0), a full deflection.
  const Vec2 drag = f.ScreenPosition - LastCenterPos;
  const float deflection = glm::length(drag);
  // Screen up is world forward, screen right world right.
  const Vec2 dir = deflection > 0 ? drag / deflection : Vec2(0);
  // A drag to the right, (1, 0), gives -90; turning forward by -90 about down equals 90 about up,
  // which is world right. A zero drag gives angle 0, so w is then world forward and the zero
  // deflection alone stops the movement.
  const float a = std::atan2(-dir.x, dir.y) * kRad2Deg;  // positive left of up
  const Vec3 w = AngleAxis(a, Vectors::kDown) * Vectors::kForward;
  RecordSpaceDir(w);
  // With a coefficient of 17, a full deflection gives 0.77 * 17 = 13.09 units per second and 25
  // pixels give half of that.
  Vec3 v = w * kDragSpeed * (deflection / kAnchorRadius) * _moveCoefficient + kPressDown;
  // The factor applies to the downward pull as well: a speed-up of 2 presses with -20.
  v *= AgentLinks::SpeedUp();
  SetVelocity(v);
  // During a shot the shooting routine turns the figure towards the target, so steering must not
  // turn it as well. A finger resting on the anchor leaves the facing unchanged.
  if (!isShooting && deflection > 0 && v != Vec3(0)) TurnShowTowards(w, 1.f / 3.f);
}

template <class Self>
void ZK_CharacterCore<Self>::TiltMotion() {
  // Slides the agent down the tilted level without any finger input. With no rotation root both
  // angles are 0, as on a level floor.
  Transform* root = AgentLinks::RotateRoot();
  const Vec3 euler = root ? root->eulerAngles() : Vec3(0);
  // A tilt of 350 degrees must count as -10; otherwise a slight lean would be taken for an extreme
  // one.
  const float ex = Signed(euler.x), ez = Signed(euler.z);
  // Each tilt axis pulls along the floor's lowered side, harder the steeper it is.
  Vec3 h = AngleAxis(ez, Vectors::kForward) * Vectors::kRight * (std::fabs(ez) / 20);
  if (h.y > 0) h = -h;
  Vec3 g = AngleAxis(ex, Vectors::kRight) * Vectors::kForward * (std::fabs(ex) / 20);
  if (g.y > 0) g = -g;
  RecordSpaceDir(h + g);
  // The weights above decide only the mix of directions, as normalising drops their length; the
  // steeper axis sets the speed. For ez = 20 and ex = 0, right turns to (0.94, 0.34, 0) and is
  // flipped to (-0.94, -0.34, 0); the speed is 20 / 90 * 7 = 1.56, or about 20.2 with a
  // coefficient of 13.
  const float m = std::max(std::fabs(ex), std::fabs(ez));
  const Vec3 v = Normalized(h + g) * (m / 90 * 7);
  const Vec3 velocity = v * _moveCoefficient + kPressDown;
  SetVelocity(velocity);
  // Tests v without the downward pull, so a level floor leaves the facing alone.
  if (!isShooting && v != Vec3(0)) TurnShowTowards(v, 1.f / 3.f);
}

template <class Self>
void ZK_CharacterCore<Self>::TurnShowTowards(const Vec3& direction, float fraction) {
  // Each call covers a fraction of the angle still left, so the turn eases out: at 1/3, an angle
  // of 90 degrees shrinks to 60, then 40. Only the visible child turns; the physics body keeps its
  // rotation.
  if (!_show) return;
  const float angle = ZK_Tools::AngleSigned(_show->forward(), direction, this->transform()->up());
  _show->Rotate(Vec3(0, angle * fraction, 0), Space::Self);
}

template <class Self>
void ZK_CharacterCore<Self>::UpdateCenterOfMass() {
  // The marker's local position ignores the agent's scale, so it is multiplied in here. One axis
  // is enough because shrinking scales all three alike.
  if (!_rigidbody || !_centerOfMass) return;
  _rigidbody->SetCenterOfMass(_centerOfMass->localPosition() * this->transform()->localScale().y);
}

template <class Self>
void ZK_CharacterCore<Self>::SetVelocity(const Vec3& v) {
  if (_rigidbody) _rigidbody->SetVelocity(v);
}

template <class Self>
Vec3 ZK_CharacterCore<Self>::Velocity() const {
  return _rigidbody ? _rigidbody->velocity() : Vec3(0);
}

// ---------------------------------------------------------------- the exit

template <class Self>
void ZK_CharacterCore<Self>::OnTriggerEnter(Collider* other) {
  // Starts the walk into the exit. The volume's name picks the side from which the agent
  // approaches; any other name keeps the last direction.
  if (AgentLinks::GameState() != EGameState::Playing) return;
  if (!other || other->gameObject()->layer() != Layers::NameToLayer("EndGame")) return;
  // The walk into the exit crosses its other volumes; one entry per run.
  if (_characterState != ECharacterState::Playing || _inPassAnim) return;
  const std::string& name = other->gameObject()->name();
  if (name == "Forward")
    _endGameDir = EendGameDir::forward;
  else if (name == "Right")
    _endGameDir = EendGameDir::right;
  else if (name == "Left")
    _endGameDir = EendGameDir::left;
  // In a mirror level the first agent to arrive leaves the game in Playing, which the test at the
  // top needs to accept the second one. A partner counts as arrived once its walk has ended in
  // Passing.
  if (!(AgentLinks::CurLevelType() == ELevelType::Mirror && PartnerState() != ECharacterState::Passing))
    AgentLinks::SetGameState(EGameState::GamePassing);
  // The volume's parent supplies the position and axes from which GamePassAnim plans its path.
  _traEndGame = other->transform()->parent();
  StartPass();
}

template <class Self>
void ZK_CharacterCore<Self>::StartPass() {
  HideTrail();
  // Also cuts off a shot in progress, whose closing steps then never run; the next lines therefore
  // clear isShooting and put the gun away. It must precede StartRoutine, or it would stop the new
  // walk too.
  this->StopAllRoutines();
  isShooting = false;
  if (_gunObj) _gunObj->SetActive(false);
  _gunShown = false;
  if (_show) {
    if (ZK_Effect* e = Zk_EffectManager::instance()->PlayEffect(AgentLinks::SuccessEffect(), _show.Get(),
                                                                  _show->position()))
      e->transform()->SetRotation(_show->rotation());
  }
  // The state stays Playing until the walk ends, so this flag is what makes OnTriggerEnter reject
  // further volumes.
  _inPassAnim = true;
  _passRoutine = this->StartRoutine(GamePassAnim());
}

template <class Self>
void ZK_CharacterCore<Self>::StopPassAnim() {
  // The routine clears the flag when it finishes, so a stale routine id is never stopped.
  if (!_inPassAnim) return;
  _inPassAnim = false;
  this->StopRoutine(_passRoutine);
}

template <class Self>
Routine ZK_CharacterCore<Self>::GamePassAnim() {
  // Walks one leg for a forward entry or two for a side entry, then turns the agent's back to the
  // exit, each stage taking about 0.2 seconds.
  Transform* self = this->transform();
  SetVelocity(Vec3(0));
  // DoUpdate still writes steering velocities while the state is Playing. Freezing the body leaves
  // its movement to the SetPosition calls below.
  if (_rigidbody) _rigidbody->SetConstraints(RigidbodyConstraints::FreezeAll);
  if (_show) _show->SetLocalRotation(kIdentity);
  self->SetLocalRotation(kIdentity);

  Transform* exit = _traEndGame.Get();
  if (!exit) exit = self;  // the exit vanished with its floor: finish where we stand
  // Keeps the agent's origin one scaled unit above the exit's origin: 1 at full size, 0.5 at half
  // size.
  const Vec3 lift = self->up() * self->localScale().y;
  // For an unrotated exit at the origin and a full-size agent, front is (0, 1, 3), right is (3.5,
  // 1, 3) and left is (-3.5, 1, 3).
  const Vec3 front = exit->position() + 3.f * exit->forward() + lift;
  const Vec3 right = front + 3.5f * exit->right();
  const Vec3 left = front - 3.5f * exit->right();

  std::vector<Vec3> legs;
  if (_endGameDir == EendGameDir::right) legs.push_back(right);
  if (_endGameDir == EendGameDir::left) legs.push_back(left);
  // Side entries first go to their side point, so that they too reach the exit from the front.
  legs.push_back(front);
  for (const Vec3& target : legs) {
    const Vec3 start = self->position();
    const Vec3 dir = target - start;
    float elapsed = 0;
    while (elapsed < kApproachLeg) {
      // Time is added before placing, and the share is clamped, so the last step lands exactly on
      // the target. With frames of 0.06 seconds the shares are 0.3, 0.6, 0.9 and 1.
      elapsed += Time::deltaTime();
      self->SetPosition(start + dir * Clamp01(elapsed / kApproachLeg));
      TurnShowTowards(dir, 0.25f);
      co_await WaitNextFrame{};
    }
  }
  const Vec3 back = -exit->forward();
  for (float elapsed = 0; elapsed < kApproachLeg;) {
    elapsed += Time::deltaTime();
    TurnShowTowards(back, 0.25f);
    co_await WaitNextFrame{};
  }
  // Moves the facing from the visible child to the agent itself. The child must go back to
  // identity along with this, or the two turns would add up.
  self->Rotate(self->up(), ZK_Tools::AngleSigned(self->forward(), back, self->up()), Space::World);
  if (_show) _show->SetLocalRotation(kIdentity);
  // Cleared before the state change, so that nothing later tries to stop this routine, which is at
  // its end.
  _inPassAnim = false;
  SetCharacterState(ECharacterState::Passing);
}

// ---------------------------------------------------------------- the gun

template <class Self>
Vec3 ZK_CharacterCore<Self>::ShotEffectDirection(Transform* gun) const {
  return gun->forward();
}

template <class Self>
void ZK_CharacterCore<Self>::ShootTarget(Transform* targetBody, std::function<void(Vec3)> kill) {
  // Without a target nothing starts, and `kill` is never called.
  if (!targetBody) return;
  this->StartRoutine(ShootTargetAnim(targetBody, std::move(kill)));
}

// Both parameters are taken by value because the routine outlives the call that started it. The
// target is a Ref and is tested again after each wait, since it may disappear meanwhile.
template <class Self>
Routine ZK_CharacterCore<Self>::ShootTargetAnim(Ref<Transform> target, std::function<void(Vec3)> kill) {
  isShooting = true;
  // Half of the remaining angle per frame for 0.15 seconds brings the figure almost onto the
  // target before the shot.
  for (float elapsed = 0; elapsed < 0.15f; elapsed += Time::deltaTime()) {
    if (_show && target) TurnShowTowards(target->position() - _show->position(), 0.5f);
    co_await WaitNextFrame{};
  }
  Zk_EffectManager* effects = Zk_EffectManager::instance();
  if (Transform* gun = _gunObj ? _gunObj->transform() : nullptr) {
    if (ZK_Effect* e = effects->PlayEffect(_effectShoot, nullptr, gun->position()))
      e->transform()->SetRotation(LookRotation(ShotEffectDirection(gun), gun->up()));
  }
  // If the target has gone, the hit effect and `kill` are skipped, but the gun is still put away
  // below.
  if (Transform* body = target.Get()) {
    const Vec3 self = this->transform()->position();
    // The effect sits 2 units from the body towards the agent and 2 up: for a body at the origin
    // and an agent at (0, 0, 5), at (0, 2, 2).
    effects->PlayEffect(_effectShoot2, nullptr,
                        body->position() + 2.f * Normalized(self - body->position()) + 2.f * body->up());
    if (kill) kill(self);
  }
  co_await WaitSeconds{0.7f};
  if (Transform* gun = _gunObj ? _gunObj->transform() : nullptr) {
    // Shrinks the gun to nothing. Its scale stays 0 afterwards, until ShowGun sets it back to 1.
    for (float elapsed = 0; elapsed < 0.3f;) {
      elapsed += Time::deltaTime();
      gun->SetLocalScale(Vec3(1 - Clamp01(elapsed / 0.3f)));
      co_await WaitNextFrame{};
    }
  }
  HideGun();
  // Hands the turning of the figure back to steering.
  isShooting = false;
  if (AgentLinks::IsPotioning()) AgentLinks::ExitPotion();
}

template <class Self>
void ZK_CharacterCore<Self>::ShowGun() {
  if (_gunObj) {
    // The previous shot left the scale at 0; without this reset the gun would be active but
    // invisible.
    _gunObj->transform()->SetLocalScale(Vec3(1));
    _gunObj->SetActive(true);
  }
  _gunShown = true;
  if (_knife) _knife->gameObject()->SetActive(false);
}

template <class Self>
void ZK_CharacterCore<Self>::HideGun() {
  if (_gunObj) _gunObj->SetActive(false);
  // Must be cleared before RefreshKnifeVisible, which reads it; otherwise a granted skin would not
  // get its knife back.
  _gunShown = false;
  RefreshKnifeVisible();
  if (_knife) _knife->ResetKnife();
}

template <class Self>
void ZK_CharacterCore<Self>::RefreshKnifeVisible() {
  if (_knife) _knife->gameObject()->SetActive(_skinInitialUnlockType == kGrantUnlock && !_gunShown);
}

// ---------------------------------------------------------------- skin and trail

template <class Self>
bool ZK_CharacterCore<Self>::LoadSkinModel(const std::string& skinSite, int initialUnlockType) {
  // The template is resolved before the old model is touched, so a bad path leaves the current
  // skin in place.
  if (!_rootShow) return false;
  PrefabRef prefab(skinSite);
  if (!prefab.Get()) return false;
  if (GameObject* old = _skinModel.Get()) {
    // Switched off first, so the old model does not show beside the new one, whenever the
    // destruction takes effect.
    old->SetActive(false);
    World::Current().Destroy(old);
  }
  GameObject* model = prefab.Instantiate(_rootShow.Get());
  if (!model) return false;
  model->transform()->SetLocalPositionAndRotation(Vec3(0), kIdentity);
  _skinModel = model;
  _skinInitialUnlockType = initialUnlockType;
  _skinRenderers.clear();
  // The materials must be noted before ApplySkinLook runs, or the invisible material would be
  // stored as the skin's own and could not be undone.
  for (Renderer* r : model->GetComponentsInChildren<Renderer>(true)) _skinRenderers.emplace_back(r, r->sharedMaterial());
  _rendererShow = _skinRenderers.empty() ? nullptr : _skinRenderers.front().first.Get();
  _normalMaterial = _skinRenderers.empty() ? nullptr : _skinRenderers.front().second;
  // A skin put on during invisibility or a disguise has to take over that look at once.
  ApplySkinLook(_isInvisible);
  RefreshBodyLook();
  return true;
}

template <class Self>
bool ZK_CharacterCore<Self>::RefreshSkin(const std::string& skinSite, int initialUnlockType) {
  if (!LoadSkinModel(skinSite, initialUnlockType)) return false;
  // Depends on the unlock type that LoadSkinModel has just stored.
  RefreshKnifeVisible();
  if (_knife) _knife->ResetKnife();
  return true;
}

template <class Self>
bool ZK_CharacterCore<Self>::RefreshSkin(const SSkinInfo& skin) {
  // Goes through the virtual overload, so an agent's own override applies here too.
  return RefreshSkin(skin._skinSite, static_cast<int>(skin._initialUnlockType));
}

template <class Self>
bool ZK_CharacterCore<Self>::RefreshTrailing(const std::string& trailingSite) {
  // Works like LoadSkinModel: the template is resolved first, then the old trail is replaced under
  // the same parent.
  if (!_rootShow) return false;
  PrefabRef prefab(trailingSite);
  if (!prefab.Get()) return false;
  if (GameObject* old = _trailObject.Get()) {
    old->SetActive(false);
    World::Current().Destroy(old);
  }
  GameObject* trail = prefab.Instantiate(_rootShow.Get());
  if (!trail) return false;
  trail->transform()->SetLocalPosition(Vec3(0));
  _trailObject = trail;
  // May be null for a template without this component; ClearTrailStreaks then clears the trail
  // renderers directly.
  _curTrailing = trail->GetComponent<MC_Trailing>();
  if (_curTrailing) _curTrailing->Init();
  return true;
}

template <class Self>
bool ZK_CharacterCore<Self>::RefreshTrailing(const STrailingInfo& info) {
  return RefreshTrailing(info._trailingSite);
}

template <class Self>
void ZK_CharacterCore<Self>::ClearTrailStreaks() {
  if (_curTrailing) {
    _curTrailing->ClearTrail();
  } else if (GameObject* trail = _trailObject.Get()) {
    for (TrailRenderer* t : trail->GetComponentsInChildren<TrailRenderer>(true)) t->Clear();
  }
}

template <class Self>
void ZK_CharacterCore<Self>::ShowTrail() {
  GameObject* trail = _trailObject.Get();
  if (!trail) return;
  trail->SetActive(true);
  // Cleared again on showing, so that no streak links the place where the trail was hidden to the
  // present one.
  ClearTrailStreaks();
}

template <class Self>
void ZK_CharacterCore<Self>::HideTrail() {
  GameObject* trail = _trailObject.Get();
  if (!trail) return;
  ClearTrailStreaks();
  trail->SetActive(false);
}

// ---------------------------------------------------------------- looks

template <class Self>
void ZK_CharacterCore<Self>::ApplySkinLook(bool invisible) {
  // Can be repeated in either direction, because the stored normal materials are never changed
  // here.
  for (auto& [renderer, normal] : _skinRenderers) {
    Renderer* r = renderer.Get();
    if (!r) continue;
    // Without an invisible material the skin keeps its normal look, even though the agent counts
    // as invisible.
    if (!invisible || !_invisibleMaterial) {
      r->SetSharedMaterial(normal);
      continue;
    }
    r->SetSharedMaterial(_invisibleMaterial);
    // Carries the skin's own texture over to the invisible look. It must follow the swap above, or
    // the texture would be set on the material being replaced.
    if (normal && normal->mainTexture()) r->material()->SetMainTexture(normal->mainTexture());
  }
}

template <class Self>
void ZK_CharacterCore<Self>::RefreshBodyLook() {
  // A disguise hides the model in any case. Without one, the model shows unless SkinModelInUse
  // says another look is worn, in which case neither appears.
  if (GameObject* model = _skinModel.Get()) model->SetActive(!_isCamouflage && SkinModelInUse());
  if (_rendererCamouflage) _rendererCamouflage->gameObject()->SetActive(_isCamouflage);
}

template <class Self>
void ZK_CharacterCore<Self>::CharacterInvisible() {
  Zk_EffectManager::instance()->PlayEffect(_effectCamouflage, this->transform(), this->transform()->position());
  _isInvisible = true;
  ApplySkinLook(true);
  // The disguise is switched as well, so one put on later during invisibility already has the
  // right material.
  if (_rendererCamouflage && _invisibleCamouflageM) _rendererCamouflage->SetSharedMaterial(_invisibleCamouflageM);
}

template <class Self>
void ZK_CharacterCore<Self>::CharacterInvisibleResume() {
  _isInvisible = false;
  ApplySkinLook(false);
  if (_rendererCamouflage && _camouflageM) _rendererCamouflage->SetSharedMaterial(_camouflageM);
}

template <class Self>
void ZK_CharacterCore<Self>::CharacterReduce() {
  Zk_EffectManager::instance()->PlayEffect(_effectCamouflage, nullptr, this->transform()->position());
  const float scale = AgentLinks::ReducerScale();
  this->transform()->SetLocalScale(Vec3(scale));
  // Cancels the shrinking for these parts: at a scale of 0.5 they get 2, so their overall size
  // stays 1. A scale of 0 is left out to avoid dividing by it.
  if (_rootWorld && scale != 0) _rootWorld->SetLocalScale(Vec3(1 / scale));
}

template <class Self>
void ZK_CharacterCore<Self>::CharacterReduceResume() {
  this->transform()->SetLocalScale(Vec3(1));
  if (_rootWorld) _rootWorld->SetLocalScale(Vec3(1));
}

template <class Self>
void ZK_CharacterCore<Self>::StartCamouflage() {
  _isCamouflage = true;
  RefreshBodyLook();
  // Matches the effect to the agent's current size, so a shrunk agent gets a smaller one.
  if (ZK_Effect* e =
          Zk_EffectManager::instance()->PlayEffect(_effectCamouflage, nullptr, this->transform()->position()))
    e->transform()->SetLocalScale(this->transform()->localScale());
}

template <class Self>
void ZK_CharacterCore<Self>::StopCamouflage() {
  _isCamouflage = false;
  RefreshBodyLook();
}

// ---------------------------------------------------------------- reactions

template <class Self>
void ZK_CharacterCore<Self>::PlayAnimGetKey() {
  if (_anim) _anim->Play("GetKey_Char");
}
template <class Self>
void ZK_CharacterCore<Self>::PlayAnimUseKey() {
  if (_anim) _anim->Play("UseKey_Char");
}
template <class Self>
void ZK_CharacterCore<Self>::PlayAnimGetCard() {
  if (_anim) _anim->Play("GetCard_Char");
}

template <class Self>
void ZK_CharacterCore<Self>::ElectricShock() {
  if (_anim) _anim->Play("ElectricShock");
  Zk_EffectManager::instance()->PlayEffect(AgentLinks::ElectricShockEffect(), this->transform(),
                                           this->transform()->position());
}

template <class Self>
void ZK_CharacterCore<Self>::OnCollisionEnter(const Collision& collision) {
  // Vibrates on contact during play, except with the named floor mesh. A collision that carries no
  // object is not taken for the floor and does vibrate.
  if (AgentLinks::GameState() != EGameState::Playing) return;
  if (collision.gameObject && collision.gameObject->name() == kGroundName) return;
  AgentLinks::Vibrate(50, 1);
}

// The member definitions live in this source file, so other sources can link only against the
// instances made here. A further agent class would need its own line.
template class ZK_CharacterCore<ZK_Character>;
template class ZK_CharacterCore<ZK_Character2>;

}  // namespace tiptoe
