#pragma once
// The five skill kinds. Gun, reducer and potion start their item effects;
// the shoe and the briefcase only lend their level's number to SpeedUp and
// GoldBonus.
#include "game/items/ZK_SkillBase.h"

namespace tiptoe {

/// Draws the gun; the cool-down starts only once the gun has fired.
class ZK_Skill_Gun : public ZK_SkillBase {
 public:
  void UseSkill() override;
  void UseSkillSuccessed() override;
};

class ZK_Skill_Reducer : public ZK_SkillBase {
 public:
  void UseSkill() override;
};

class ZK_Skill_Potion : public ZK_SkillBase {
 public:
  void UseSkill() override;
};

class ZK_Skill_Shoe : public ZK_SkillBase {};
class ZK_Skill_Briefcase : public ZK_SkillBase {};

}  // namespace tiptoe
