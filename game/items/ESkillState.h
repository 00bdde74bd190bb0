#pragma once
// A skill's button state. Passive skills stay Disable; Await is never entered.
namespace tiptoe {

enum class ESkillState { Disable = 0, Usable = 1, CoolDown = 2, Await = 3 };

}  // namespace tiptoe
