#pragma once
// The common contract of the four guard kinds. A guard's root stays where the
// level placed it and carries its route and start point; everything that
// moves, sees and collides is its body, the child "Guard". Guards are driven by
// the floor's guard manager (Init once, DoUpdate each Playing frame), not by
// the engine. State writes go through SetGuardState, which ignores the current
// value; `Dead` is final.
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/guards/EGuardState.h"

namespace tiptoe {

struct Collision;
class ZK_Effect;

/// The agent is unseen: the invisibility potion is in effect or the agents are camouflaged.
bool IsAgentUnseen();
/// The agents are camouflaged (camouflage always starts and stops on both).
bool IsAgentCamouflaged();

class ZK_GuardBase : public Component {
 public:
  EGuardType _guardType = EGuardType::PatrolGuard;
  /// Worn only in space levels.
  Ref<GameObject> _objHelmet;
  /// The body, child "Guard".
  Ref<Transform> _guard;
  /// Which side of the body a power-grid line touched.
  bool _powerGridForward = true;
  /// Bumping into the agent kills this guard.
  bool CanDead = false;

  EGuardState GuardState() const { return _guardState; }
  virtual void SetGuardState(EGuardState value);

  virtual void Init();
  virtual void DoUpdate(float /*dt*/) {}
  /// An event source the guard may be waiting for has fired.
  virtual void TriggerEventToMove(Transform* /*source*/) {}
  virtual void OnCollEnter(const Collision& /*collision*/) {}
  virtual void OnCollExit(const Collision& /*collision*/) {}
  /// The reaction to spotting the agent.
  virtual void FindChar() {}
  /// Killed by a shot or the knife coming from `pos`.
  virtual void ShootDead(const Vec3& pos);
  /// Killed by a power-grid line at `pos`: shocked, then thrown 1 s later.
  virtual void PowerGridDead(const Vec3& pos);
  void PowerGridDeadFinish();

  /// A guard whose body has dropped below the fall limit (through a trap
  /// door, off an edge) is dead and its body taken out of the floor; true
  /// when that happened now. Called every Playing frame before its update.
  bool FallOut();
  /// How far below the floor's origin a body has fallen out, as for the agent.
  static constexpr float kFallLimit = -10.f;

  Rigidbody* rig() const { return _rig.Get(); }
  Animator* anim() const { return _anim.Get(); }

  template <class T>
  static void DescribeFields(ComponentType<T>& type) {
    type.Field("_guardType", static_cast<EGuardType T::*>(&ZK_GuardBase::_guardType));
    type.Field("_objHelmet", static_cast<Ref<GameObject> T::*>(&ZK_GuardBase::_objHelmet));
    type.Field("_guard", static_cast<Ref<Transform> T::*>(&ZK_GuardBase::_guard));
    type.Field("CanDead", static_cast<bool T::*>(&ZK_GuardBase::CanDead));
  }

 protected:
  /// The body, or the guard's own transform when content forgot the "Guard" child.
  Transform* Body() const;
  /// A continuous force of 20 toward the current floor's down axis; guards do
  /// not use gravity because the floor can be turned as a whole.
  void LevelPull();
  /// A living guard moves only by its own steps: whatever a bump gave its body
  /// along the floor or upward is taken away again (a fall stays, so the guard
  /// still drops where the floor opens). Without this a
  /// shove sends a guard that has no gravity sliding far off its route.
  void HoldGround();
  /// A killed body is knocked `strength` away from `from` along the floor,
  /// never into it or up off it, and comes to rest within a few units.
  void KnockAway(const Vec3& from, float strength);
  /// Lets a killed body come to rest where it fell: nothing pulls it once the
  /// run is over, so without it a body keeps whatever speed it had, over walls.
  void SettleWhenDead();
  /// Adds a tenth of the signed yaw from the body's forward to `direction`.
  void TurnToward(const Vec3& direction);
  /// Plays an effect template at the body, attached to it; nullptr without an effect manager.
  ZK_Effect* PlayBodyEffect(const PrefabRef& effect);

  EGuardState _guardState = EGuardState::Idle;
  Ref<Animator> _anim;
  Ref<Rigidbody> _rig;
};

}  // namespace tiptoe
