#pragma once
// The seven-day sign-in calendar: every calendar day on which the game is
// started opens the next cell; the player claims open cells for their reward;
// after the seventh claim the calendar is finished for good.
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"
#include "game/data/SSignInData.h"
#include "game/progression/SRewardData.h"

namespace tiptoe {

class ZK_SignInSystem : public Mono_Singleton<ZK_SignInSystem> {
  TIPTOE_COMPONENT(ZK_SignInSystem)

 public:
  static constexpr int kDays = 7;

  /// The daily update; once per start, after the reward, skin and trail systems.
  void Init() { LoadSignInData(false); }
  /// Opens today's cell and decides whether the calendar opens by itself.
  void LoadSignInData(bool isUIOpen);
  /// Claims cell `index` (0..6) when it is open: pays its reward.
  void UI_SignIn(int index);

  /// The rewards of days 1 to 7.
  std::vector<SRewardData> _signInRewardList;
  /// This start's copy of the stored calendar; written back on every change.
  SSignInData _signInData;
  /// At this start a cell is claimable, so the main screen opens the calendar by itself.
  bool isOpen = false;

 private:
  void Store();
};

}  // namespace tiptoe
