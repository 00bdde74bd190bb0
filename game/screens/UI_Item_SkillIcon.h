#pragma once
// One icon of the skill screen's road of unlocks: the skill's picture and the
// floor it unlocks at ("14F"), locked or lit, with its unlock flourish.
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Animator;
class Image;
class Text;
class ZK_SkillBase;

class UI_Item_SkillIcon : public Component {
  TIPTOE_COMPONENT(UI_Item_SkillIcon)

 public:
  Ref<Image> _imgIcon;
  Ref<Text> _textLevel;
  /// Plays "SkillIconUnLock", "SkillIconLockedIdle", "SkillIconUnLockedIdle"; the icon's own when unset.
  Ref<Animator> _anim;

  void Init(const ZK_SkillBase* skillinfo);
  void PlayAnimUnlock();
  void PlayAnimLockedIdle();
  void PlayAnimUnlockedIdle();

 private:
  void Play(const char* state);
};

}  // namespace tiptoe
