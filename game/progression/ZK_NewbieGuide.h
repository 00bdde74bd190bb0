#pragma once
// The guide of a newly available skill. On the skill's guide level the cage,
// once opened with its key, stores where its captive stands here (the skill's
// icon flies in from there), pauses the game and shows the "Guide" form two
// seconds later; the form's confirmation (ConfirmGuide) unlocks the skill and
// resumes play.
#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"

namespace tiptoe {

class ZK_NewbieGuide : public Mono_Singleton<ZK_NewbieGuide> {
  TIPTOE_COMPONENT(ZK_NewbieGuide)

 public:
  /// Called by the game's initialisation; the guide keeps no other state.
  void Init() {}
  /// The guide form's "btnOK" for skill `skillType` (an ESkillType): unlocks
  /// it, lets the in-game header fly its icon in when the skill is used by a
  /// button, and resumes the game where the pause left it.
  void ConfirmGuide(int skillType);

  /// Where the item's fly-in starts (world position).
  Vec3 _guideItemStartPos{0};
};

}  // namespace tiptoe
