#pragma once
// The reducer skill: a use starts the reducer item and its cool-down at once.
#include "game/items/ZK_SkillBase.h"

namespace tiptoe {

class ZK_Skill_Reducer : public ZK_SkillBase {
 public:
  void UseSkill() override;
};

}  // namespace tiptoe
