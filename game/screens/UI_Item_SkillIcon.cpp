/*
 * Shows a skill's icon and unlock level, and plays the lock animations that its owner asks for.
 */
#include "game/screens/UI_Item_SkillIcon.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ZK_SkillBase.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_SkillIcon, [](auto& t) {
  t.Field("_imgIcon", &UI_Item_SkillIcon::_imgIcon);
  t.Field("_textLevel", &UI_Item_SkillIcon::_textLevel);
  t.Field("_anim", &UI_Item_SkillIcon::_anim);
})

void UI_Item_SkillIcon::Init(const ZK_SkillBase* skillinfo) {
  if (!skillinfo) return;
  // An unlock level of 12 is shown as "12F".
  if (_textLevel) _textLevel->text = std::to_string(skillinfo->_unlockLevel) + "F";
  if (_imgIcon) _imgIcon->SetSprite(skillinfo->_icon);
}

// Uses the assigned animator, or else the one on this object; with neither, the request is
// dropped. Every state starts from its beginning, even if it is already playing.
void UI_Item_SkillIcon::Play(const char* state) {
  Animator* anim = _anim ? _anim.Get() : GetComponent<Animator>();
  if (anim) anim->Play(state, -1, 0.f);
}

void UI_Item_SkillIcon::PlayAnimUnlock() { Play("SkillIconUnLock"); }
void UI_Item_SkillIcon::PlayAnimLockedIdle() { Play("SkillIconLockedIdle"); }
void UI_Item_SkillIcon::PlayAnimUnlockedIdle() { Play("SkillIconUnLockedIdle"); }

}  // namespace tiptoe
