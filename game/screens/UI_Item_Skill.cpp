/*
 * Fills one skill cell and keeps it in step with its skill. Init binds the skill, the paired icon
 * and the upgrade click; Refresh then re-reads the values, the cost and the lock state, while
 * ShowTexts can run again on its own when the language changes. `_isUnlock` holds the lock state
 * shown last, and comparing it with the skill's own is how Refresh tells a fresh unlock, which is
 * animated, from an unchanged state. Before Init there is no skill, and each of these calls
 * returns without touching the cell.
 */
#include "game/screens/UI_Item_Skill.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/EventTriggerListener.h"
#include "game/data/ZK_CoreData.h"
#include "game/items/ZK_SkillBase.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Item_SkillIcon.h"
#include "game/ui/UIUtils.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_Skill, [](auto& t) {
  t.Field("_imgIcon", &UI_Item_Skill::_imgIcon);
  t.Field("_textName", &UI_Item_Skill::_textName);
  t.Field("_textDes1", &UI_Item_Skill::_textDes1);
  t.Field("_textDes2", &UI_Item_Skill::_textDes2);
  t.Field("_textCurValue", &UI_Item_Skill::_textCurValue);
  t.Field("_textNextValue", &UI_Item_Skill::_textNextValue);
  t.Field("_textLevel", &UI_Item_Skill::_textLevel);
  t.Field("_objNext", &UI_Item_Skill::_objNext);
  t.Field("_btnUpgrade", &UI_Item_Skill::_btnUpgrade);
  t.Field("_objMax", &UI_Item_Skill::_objMax);
  t.Field("_objLock", &UI_Item_Skill::_objLock);
  t.Field("_animLock", &UI_Item_Skill::_animLock);
  t.Field("_animLight", &UI_Item_Skill::_animLight);
  t.Field("_textUnlockLevel", &UI_Item_Skill::_textUnlockLevel);
  t.Field("_textCost", &UI_Item_Skill::_textCost);
  t.Field("_effUpgrade", &UI_Item_Skill::_effUpgrade);
})

using namespace screens;

// An active skill's value is in seconds, cut to whole ones; a passive one's is a fraction shown as
// a percentage. %g drops trailing zeros, so 0.125 reads "+12.5%" while 0.2 reads "+20%".
std::string UI_Item_Skill::ValueText(const ZK_SkillBase& skill, float value) {
  if (skill._isActiveSkill) return UIUtils::GetSecondString_HMS(static_cast<int>(value));
  char buf[32];
  std::snprintf(buf, sizeof buf, "+%g%%", static_cast<double>(value * 100.f));
  return buf;
}

void UI_Item_Skill::Init(ZK_SkillBase* skillinfo, UI_Item_SkillIcon* skillIcon) {
  _skill = skillinfo;
  _skillIcon = skillIcon;
  if (!skillinfo) return;
  if (_imgIcon) _imgIcon->SetSprite(skillinfo->_icon);
  ShowTexts();
  if (skillIcon) skillIcon->Init(skillinfo);
  // Appends to the click chain, so running Init twice on a cell would make one click call
  // ClickUpgrade twice.
  if (_btnUpgrade)
    if (auto* listener = EventTriggerListener::Get(_btnUpgrade.Get()))
      listener->onClick += [this](GameObject*) { ClickUpgrade(); };
  // Starts from the present state, so a skill unlocked earlier goes straight to its idle look at
  // the first Refresh instead of playing the unlock.
  _isUnlock = skillinfo->_isUnlock;
}

void UI_Item_Skill::ShowTexts() {
  if (!_skill) return;
  SetText(_textName.Get(), _skill->SkillName());
  SetText(Get<Text>(gameObject(), "TextCurLabel"), Txt(_skill->_isActiveSkill ? 725 : 726));
  SetText(_textUnlockLevel.Get(), TxtFmt(47, _skill->_unlockLevel));
  SetText(_textDes1.Get(), _skill->Des1());
  SetText(_textDes2.Get(), _skill->Des2());
}

bool UI_Item_Skill::ClickUpgrade() {
  if (!_skill || !_skill->UpgradeSkill(true)) return false;
  if (_animLight) _animLight->Play("UpgradeLight", -1, 0.f);
  if (GameObject* eff = _effUpgrade.Get()) {
    // Moved before it is activated, so the burst does not show at its old place first.
    eff->transform()->SetPosition(transform()->position());
    eff->SetActive(true);
    if (auto* anim = eff->GetComponent<Animator>()) anim->Play("EffectBurst", -1, 0.f);
  }
  return true;
}

void UI_Item_Skill::Refresh() {
  if (!_skill) return;
  const ZK_SkillBase& s = *_skill;
  SetText(_textCurValue.Get(), ValueText(s, s._curParam));
  SetText(_textNextValue.Get(), s._isMax ? "" : ValueText(s, s._nextParam));
  SetText(_textLevel.Get(), "LV." + std::to_string(s._skillLevel));
  SetText(_textCost.Get(), std::to_string(s._cost));
  // Coins equal to the cost are enough: at a cost of 300, 300 coins enable the button and 299 do
  // not. The balance is read only here, so a change in coins shows at the next Refresh.
  if (auto* button = _btnUpgrade ? _btnUpgrade->GetComponent<Selectable>() : nullptr)
    button->SetInteractable(ZK_CoreData::instance()->MoneyNumber() >= s._cost);
  Vis(_objNext.Get(), !s._isMax);
  Vis(_btnUpgrade.Get(), !s._isMax);
  Vis(_objMax.Get(), s._isMax);

  // The delayed calls below hold their own Refs and test them when they run, instead of reaching
  // through the cell.
  Ref<UI_Item_SkillIcon> icon = _skillIcon;
  if (_isUnlock == s._isUnlock) {
    Vis(_objLock.Get(), !s._isUnlock);
    const bool unlocked = s._isUnlock;
    Invoke("IconIdle", 0.02f, [icon, unlocked] {
      if (!icon) return;
      if (unlocked)
        icon->PlayAnimUnlockedIdle();
      else
        icon->PlayAnimLockedIdle();
    });
    return;
  }
  // Stored at once so that the next Refresh takes the branch above and the unlock plays a single
  // time. The lock overlay is not hidden here, where its animation is about to run; that next
  // Refresh hides it.
  _isUnlock = s._isUnlock;
  Ref<Animator> lock = _animLock;
  Invoke("Unlock", 0.02f, [icon, lock] {
    if (lock) lock->Play("SkillUnlock", -1, 0.f);
    if (icon) icon->PlayAnimUnlock();
  });
}

}  // namespace tiptoe
