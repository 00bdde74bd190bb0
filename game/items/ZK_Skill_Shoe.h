#pragma once
// A passive skill: it has no use of its own and only lends its level's number
// to the skill system's SpeedUp.
#include "game/items/ZK_SkillBase.h"

namespace tiptoe {

class ZK_Skill_Shoe : public ZK_SkillBase {};

}  // namespace tiptoe
