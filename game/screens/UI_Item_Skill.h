#pragma once
// One skill on the skill screen: icon, name, unlock level, the two
// description lines, its level, the current and next effect value, and the
// upgrade button with its cost. Upgrading goes to the skill, which pays the
// coins and asks the coordinator to refresh the screen.
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Animator;
class Image;
class Text;
class ZK_SkillBase;
class UI_Item_SkillIcon;

class UI_Item_Skill : public Component {
  TIPTOE_COMPONENT(UI_Item_Skill)

 public:
  Ref<Image> _imgIcon;
  Ref<Text> _textName;
  Ref<Text> _textDes1;
  Ref<Text> _textDes2;
  Ref<Text> _textCurValue;
  Ref<Text> _textNextValue;
  Ref<Text> _textLevel;
  /// The "next" label (with the next value), hidden at the top level.
  Ref<GameObject> _objNext;
  Ref<GameObject> _btnUpgrade;
  /// Shown instead of the upgrade button at the top level.
  Ref<GameObject> _objMax;
  /// The lock overlay over the icon, shown while the skill is locked.
  Ref<GameObject> _objLock;
  /// Plays "SkillUnlock" when the skill was unlocked since the last refresh.
  Ref<Animator> _animLock;
  /// Plays "UpgradeLight" after an upgrade.
  Ref<Animator> _animLight;
  Ref<Text> _textUnlockLevel;
  Ref<Text> _textCost;
  /// The flourish played over the cell after an upgrade.
  Ref<GameObject> _effUpgrade;

  /// The cell of `skillinfo` (which the skill system keeps for the process),
  /// paired with its icon on the unlock road when there is one.
  void Init(ZK_SkillBase* skillinfo, UI_Item_SkillIcon* skillIcon);
  void Refresh();
  /// Name, unlock level and descriptions in the current language.
  void ShowTexts();
  /// The upgrade button: pays and raises the skill; false when it could not.
  bool ClickUpgrade();

  ZK_SkillBase* skill() const { return _skill; }

  /// "+15%" for a passive bonus of 0.15; "1m15s" for 75 seconds.
  static std::string ValueText(const ZK_SkillBase& skill, float value);

 private:
  ZK_SkillBase* _skill = nullptr;
  Ref<UI_Item_SkillIcon> _skillIcon;
  bool _isUnlock = false;
};

}  // namespace tiptoe
