#pragma once
// The potion skill: a use starts the potion item and its cool-down at once.
#include "game/items/ZK_SkillBase.h"

namespace tiptoe {

class ZK_Skill_Potion : public ZK_SkillBase {
 public:
  void UseSkill() override;
};

}  // namespace tiptoe
