#pragma once
// The guide of a newly available skill. On the skill's guide level the cage,
// once opened with its key, remembers where its captive stands (the skill's
// icon flies in from there), pauses the game and shows the "Guide" form two
// seconds later; the form's confirmation unlocks the skill and resumes play.
#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"

namespace tiptoe {

class ZK_NewbieGuide : public Mono_Singleton<ZK_NewbieGuide> {
  TIPTOE_COMPONENT(ZK_NewbieGuide)

 public:
  /// Seconds between the cage opening and the guide form.
  static constexpr float kGuideDelay = 2.0f;

  /// Called by the game's initialisation; the guide keeps no other state.
  void Init() {}
  /// The cage of the guide level was opened: the fly-in starts at `captivePosition`,
  /// the game pauses and the "Guide" form opens after kGuideDelay.
  void StartGuide(const Vec3& captivePosition);
  /// The guide form's confirmation for skill `skillType`: unlocks it, lets the
  /// header fly its icon in when it is used by a button, and resumes the game.
  void ConfirmGuide(int skillType);
  /// A guide form is waiting to be shown.
  bool IsGuidePending() const { return _guidePending; }

  /// Where the item's fly-in starts (world position).
  Vec3 _guideItemStartPos{0};

 private:
  bool _guidePending = false;
};

}  // namespace tiptoe
