#pragma once
// The gun skill: a use draws the gun through the item system.
#include "game/items/ZK_SkillBase.h"

namespace tiptoe {

/// Draws the gun; the cool-down starts only once the gun has fired.
class ZK_Skill_Gun : public ZK_SkillBase {
 public:
  void UseSkill() override;
  void UseSkillSuccessed() override;
};

}  // namespace tiptoe
