#pragma once
// What the two agent controllers share: a physics body steered by one finger
// like a floating joystick (or sliding down a tilted space level), a visible
// model turned to face the movement, the walk into the exit, the gun shot,
// and the looks (invisible, shrunk, camouflaged). ZK_Character is the player's
// agent; ZK_Character2 the second agent of mirror levels. The game loop drives
// both through Init, SetCharacterState, DoUpdate and DoLateUpdate.
//
// Content contract of an agent object: a Rigidbody and a trigger-capable
// collider on the root, on the layer "Character"; a child "Agent/Show" that is
// turned to face the movement; an Animator among the children with the states
// "GamePlay_Char", "GamePass_Char", "GamePassSmall_Char", "GetKey_Char",
// "UseKey_Char", "GetCoin_Char", "GetCard_Char", "ElectricShock"; `_rootShow`
// holding the skin model (every renderer of the model takes the invisible
// look) and the trail.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"
#include "game/player/ECharacterState.h"

namespace tiptoe {

class Animator;
class Collider;
class MC_Knife;
class MC_Trailing;
struct SSkinInfo;
struct STrailingInfo;
class Material;
class Renderer;
class Transform;
struct Collision;

/// Reads a material field written as its resource path ("Materials/Agent").
bool ReadMaterialField(const JsonValue& v, std::shared_ptr<Material>& out, std::string& error);

template <class Self>
class ZK_CharacterCore : public Mono_Singleton_DontDestroyOnLoad<Self> {
 public:
  /// The skin kind (EUnlockType) whose wearer carries the knife.
  static constexpr int kGrantUnlock = 5;
  /// Name of the floor mesh whose contact does not vibrate.
  static constexpr const char* kGroundName = "M_SA_ground_01";

  // ---- set up in the agent's template ----
  std::shared_ptr<Material> _invisibleMaterial;
  /// Speed scale; 17 (13 in space levels) once spawned.
  float _moveCoefficient = 3;
  /// Radius from which coins fly to the agent.
  float _coinRange = 5;
  /// Its local position defines the body's centre of mass.
  Ref<Transform> _centerOfMass;
  /// Parent of the skin model and of the trail.
  Ref<Transform> _rootShow;
  /// Stays aligned with the level's rotation root; counter-scaled when shrunk.
  Ref<Transform> _rootWorld;
  Ref<GameObject> _fireArea;  // not used
  Ref<GameObject> _gunObj;
  /// Its object is active only for skins of the granted kind while the gun is away.
  Ref<MC_Knife> _knife;
  Ref<Renderer> _rendererCamouflage;
  std::shared_ptr<Material> _camouflageM;
  std::shared_ptr<Material> _invisibleCamouflageM;
  PrefabRef _effectCamouflage;
  PrefabRef _effectShoot;
  PrefabRef _effectShoot2;
  /// Seconds of the pass animation before the level ends.
  float _passAnimDur = 2.6f;

  // ---- run time ----
  ECharacterState _characterState = ECharacterState::None;
  Ref<Rigidbody> _rigidbody;
  /// The child "Agent/Show", turned to face the movement.
  Ref<Transform> _show;
  Ref<Animator> _anim;
  float _passAnimTimer = 0;
  /// The skin model's first renderer and its own material.
  Ref<Renderer> _rendererShow;
  std::shared_ptr<Material> _normalMaterial;
  /// The trail put on by RefreshTrailing (none before the first one).
  Ref<MC_Trailing> _curTrailing;
  /// A gun shot is in progress.
  bool isShooting = false;
  bool _isCamouflage = false;
  /// The joystick anchor on the screen, pixels; (0, 0) until a drag anchors it.
  Vec2 LastCenterPos{0};
  EendGameDir _endGameDir = EendGameDir::forward;
  Ref<Transform> _traEndGame;
  RigidbodyConstraints _defaultConstraints = RigidbodyConstraints::None;

  // ---- driven by the game loop ----
  /// Once at start-up.
  virtual void Init();
  ECharacterState CharacterState() const { return _characterState; }
  /// Runs the entry actions of each new state; writing the current one does nothing.
  void SetCharacterState(ECharacterState value);
  /// Each frame in Playing and GamePassing (the frame time is read from the clock).
  void DoUpdate(float dt);
  /// Late in each Playing frame: world-aligned parts follow the level's rotation root.
  void DoLateUpdate(float dt);

  // ---- looks and reactions, called by items, props and skins ----
  /// Replaces the skin model by an instance of the template at `skinSite`;
  /// false (and nothing changes) when it cannot be loaded. `initialUnlockType`
  /// is the skin's table kind, which decides the knife.
  virtual bool RefreshSkin(const std::string& skinSite, int initialUnlockType);
  bool RefreshSkin(const SSkinInfo& skin);
  /// Replaces the trail by an instance of the template at `trailingSite`;
  /// false (nothing changes) when it cannot be loaded.
  virtual bool RefreshTrailing(const std::string& trailingSite);
  bool RefreshTrailing(const STrailingInfo& info);
  virtual void CharacterInvisible();
  virtual void CharacterInvisibleResume();
  virtual void CharacterReduce();
  virtual void CharacterReduceResume();
  virtual void StartCamouflage();
  virtual void StopCamouflage();
  bool IsCamouflage() const { return _isCamouflage; }
  void PlayAnimGetKey();
  void PlayAnimUseKey();
  void PlayAnimGetCard();
  void ElectricShock();
  virtual void ShowGun();
  virtual void HideGun();
  void ShowTrail();
  void HideTrail();

  /// The shot at a target body: turn to it, fire, let `kill` finish it (with
  /// the agent's position), then put the gun away.
  void ShootTarget(Transform* targetBody, std::function<void(Vec3)> kill);

  // ---- engine callbacks ----
  void OnTriggerEnter(Collider* other) override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  /// The other agent of a mirror level.
  virtual ECharacterState PartnerState() const = 0;
  /// Spawn entry: agent 1 picks its movement coefficient; agent 2 keeps its own.
  virtual void OnSpawn() {}
  /// Per-frame work in Passing (agent 1's pass timer).
  virtual void UpdatePassing() {}
  /// Records the movement direction (agent 1 only).
  virtual void RecordSpaceDir(const Vec3&) {}
  /// Direction the first shot effect points along.
  virtual Vec3 ShotEffectDirection(Transform* gun) const;
  /// Whether the skin model is the look in use (not the space suit).
  virtual bool SkinModelInUse() const { return true; }

  /// Puts an instance of the skin template under `_rootShow` in place of the
  /// old model; false when the template cannot be loaded.
  bool LoadSkinModel(const std::string& skinSite, int initialUnlockType);
  /// Decides whether the knife object is active (granted skin, gun put away).
  void RefreshKnifeVisible();
  /// Shows the skin model, the disguise or neither as the looks ask.
  void RefreshBodyLook();
  void UpdateCenterOfMass();
  void SetVelocity(const Vec3& v);
  Vec3 Velocity() const;
  /// Turns `_show` around the agent's up axis by `fraction` of the angle to `direction`.
  void TurnShowTowards(const Vec3& direction, float fraction);

  Ref<GameObject> _skinModel;
  /// The trail's root object (shown and hidden as a whole).
  Ref<GameObject> _trailObject;
  /// Every renderer of the skin model with its own material.
  std::vector<std::pair<Ref<Renderer>, std::shared_ptr<Material>>> _skinRenderers;
  int _skinInitialUnlockType = -1;
  bool _gunShown = false;
  bool _isInvisible = false;
  RoutineId _passRoutine;
  bool _inPassAnim = false;
  /// Where the agent first sank below the floor in this run, if it did.
  bool _sunk = false;
  Vec3 _sunkAt{0};

 private:
  void EnterState(ECharacterState value);
  void FingerMotion();
  void TiltMotion();
  /// The agent's pass start at the exit.
  void StartPass();
  Routine GamePassAnim();
  void StopPassAnim();
  Routine ShootTargetAnim(Ref<Transform> target, std::function<void(Vec3)> kill);
  void ApplySkinLook(bool invisible);
  void ClearTrailStreaks();

 public:
  template <class T, class M, class B>
  static void Field(ComponentType<T>& t, const char* name, M B::*member) {
    t.Field(name, static_cast<M T::*>(member));
  }
  /// The fields every agent template sets; used by both registrations.
  template <class T>
  static void DescribeFields(ComponentType<T>& t) {
    t.Custom("_invisibleMaterial", [](T& c, const JsonValue& v, FieldContext&, std::string& e) {
      return ReadMaterialField(v, c._invisibleMaterial, e);
    });
    Field(t, "_moveCoefficient", &T::_moveCoefficient);
    Field(t, "_coinRange", &T::_coinRange);
    Field(t, "_centerOfMass", &T::_centerOfMass);
    Field(t, "_rootShow", &T::_rootShow);
    Field(t, "_rootWorld", &T::_rootWorld);
    Field(t, "_fireArea", &T::_fireArea);
    Field(t, "_gunObj", &T::_gunObj);
    Field(t, "_knife", &T::_knife);
    Field(t, "_rendererCamouflage", &T::_rendererCamouflage);
    t.Custom("_camouflageM", [](T& c, const JsonValue& v, FieldContext&, std::string& e) {
      return ReadMaterialField(v, c._camouflageM, e);
    });
    t.Custom("_invisibleCamouflageM", [](T& c, const JsonValue& v, FieldContext&, std::string& e) {
      return ReadMaterialField(v, c._invisibleCamouflageM, e);
    });
    Field(t, "_effectCamouflage", &T::_effectCamouflage);
    Field(t, "_effectShoot", &T::_effectShoot);
    Field(t, "_effectShoot2", &T::_effectShoot2);
    Field(t, "_passAnimDur", &T::_passAnimDur);
  }
};

}  // namespace tiptoe
