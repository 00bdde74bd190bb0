/*
 * Runs the sign-in calendar, which opens one reward for each new day the player logs in and pays
 * it when tapped. LoadSignInData builds the reward list, copies the saved record into _signInData
 * and advances it by today's date. UI_SignIn then claims an opened day. Both work on that copy,
 * and Store writes it back, so loading has to come first.
 */
#include "game/progression/ZK_SignInSystem.h"

#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/DataModule/GameDataTable.h"
#include "game/core/GameScreens.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/ZK_RewardLogic.h"

namespace tiptoe {

void ZK_SignInSystem::LoadSignInData(bool /*isUIOpen*/) {
  if (_signInRewardList.empty()) {
    for (int day = 1; day <= kDays; ++day) {
      if (const auto* row = GameDataTable::GetTableSignInData(day)) {
        _signInRewardList.emplace_back(row->RewardType, row->RewardValue);
      } else {
        Log::Error("~~~TableSignIn has no row " + std::to_string(day) + "; that day pays nothing");
        // The placeholder keeps the list aligned, with day n at index n - 1.
        _signInRewardList.emplace_back(ERewardType::Gold, 0);
      }
    }
  }

  ZK_CoreData* core = ZK_CoreData::instance();
  auto& stored = core->_archivedData._signInData;
  if (!stored) {
    SSignInData fresh;
    fresh._signInState.assign(kDays, ESignInState::NotSignIn);
    stored = fresh;
    core->SaveData();
  }
  _signInData = *stored;
  // A damaged record with a short calendar would index past its end below.
  if (static_cast<int>(_signInData._signInState.size()) < kDays) {
    _signInData._signInState.resize(kDays, ESignInState::NotSignIn);
    Store();
  }

  // Once every day is claimed, the record no longer advances.
  if (_signInData._yetSignInNumber > kDays - 1) return;

  const LocalDateTime today = Platform::Now();
  const auto storedDate = std::make_tuple(_signInData._timeYear, _signInData._timeMonth, _signInData._timeDay);
  const auto todayDate = std::make_tuple(today.year, today.month, today.day);
  // Tuples compare year, then month, then day. A clock set back matches neither branch and changes
  // nothing.
  if (storedDate < todayDate) {
    // In the first game the count starts at 0, so only the second load that day reaches 1 and can
    // set isOpen below.
    _signInData._oneDayNumber = core->_isFirstGame ? 0 : 1;
    // _loginNumber counts days with a login, not calendar days, so a skipped day costs no reward.
    // Past the last day nothing more opens.
    if (_signInData._loginNumber >= 0 && _signInData._loginNumber <= kDays - 1)
      _signInData._signInState[_signInData._loginNumber] = ESignInState::CanSignIn;
    _signInData._loginNumber += 1;
    _signInData._timeYear = today.year;
    _signInData._timeMonth = today.month;
    _signInData._timeDay = today.day;
    Store();
  } else if (storedDate == todayDate) {
    _signInData._oneDayNumber += 1;
    Store();
  }

  if (_signInData._oneDayNumber != 1) return;
  isOpen = false;
  for (ESignInState state : _signInData._signInState)
    if (state == ESignInState::CanSignIn) isOpen = true;
}

void ZK_SignInSystem::UI_SignIn(int index) {
  if (index < 0 || index > kDays - 1) return;
  if (index >= static_cast<int>(_signInData._signInState.size())) return;
  // Only an opened day pays. It is marked and stored before the payout, so a second tap on it
  // stops here.
  if (_signInData._signInState[index] != ESignInState::CanSignIn) return;
  _signInData._signInState[index] = ESignInState::AlreadySignIn;
  _signInData._yetSignInNumber += 1;
  Store();
  if (index < static_cast<int>(_signInRewardList.size()))
    ZK_RewardLogic::instance()->RewardSettlement(_signInRewardList[index]);
  GameScreens::Get().RefreshSignIn();
}

void ZK_SignInSystem::Store() {
  ZK_CoreData* core = ZK_CoreData::instance();
  core->_archivedData._signInData = _signInData;
  core->SaveData();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_SignInSystem, [](auto&) {})
