#pragma once
// The agent's knife (worn with skins of the granted kind): each Playing frame
// it looks for living guards within range and angle in front of it with a
// clear line, and kills every one of them in one attack 0.2 s later.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/RaycastHit.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"

namespace tiptoe {

class ZK_GuardBase;

class MC_Knife : public Component {
  TIPTOE_COMPONENT(MC_Knife)

 public:
  float _range = 5;
  float _angle = 120;
  PrefabRef _effAttack;
  PrefabRef _effHit;
  PrefabRef _effAim;
  Ref<Animator> _anim;
  bool isAttacking = false;
  std::vector<Ref<ZK_GuardBase>> _guardList;
  bool isInRange = false;
  bool isInAngle = false;
  RaycastHit hit;

  void Init();
  void DoUpdata();
  void ResetKnife();

 private:
  void AttackGuard();
  std::vector<ZK_GuardBase*> _candidates;  ///< this frame's guards, kept so looking does not allocate
};

}  // namespace tiptoe
