#pragma once
// Rewarded ads from the game's side: each request stores what its ad pays
// (one slot per kind: a newer request overwrites an older unpaid one), plays
// the ad, and pays out when the native side reports the ad watched to the end.
// Also the level-start analytics, vibration and the two outside pages.
#include <string>

#include "game/core/Singleton.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class ZK_AD_Logic : public Singleton<ZK_AD_Logic> {
 public:
  /// Start-up: creates the native SDK bridge.
  void Init();

  // ---- requests: store the context, play, report the click ----
  /// A fixed coin gift (SkinPriceAD of the global table).
  void AD_AddCoin();
  /// The coin multiplier of a won level: pays value x (SettlementMultiple - 1).
  void AD_MoreCoin(int value);
  /// Three more keys.
  void AD_AddCard();
  void AD_BossSkin(int uid);
  void AD_UnlockTheme(ELevelType type);
  void AD_UnlockTrailing(int id);

  bool IsAvailableAD(const std::string& ad);
  /// Analytics of the request, then the native display.
  void PlayAD(const std::string& ad);
  /// Pays the reward of a completed ad for `param` (the site), then tells the screen.
  void RealAdPlayCompleted(const std::string& param);

  /// The privacy-policy page in the system browser.
  void Open_GDPR();
  /// The store's rating page in the system browser.
  void Open_Evaluate();

  /// A level starts: LevelPlay every time, LevelUser (and for plot levels
  /// ThemeUser-<type>) when the level number differs from the last one reported.
  void AddGameNumberAD();
  /// End-of-level and rate-us checks; this game shows no interstitials.
  void CheckGameEnd() {}
  void CheckRateUs() {}

  /// Vibrates only when the player switched vibration on.
  void Vibrate(int time, int power);

  int _moneyValue = 0;
  int _bossSkinUID = 0;
  ELevelType _unlcokPlotType = ELevelType::Normal;
  int _unlockTrailingUID = 0;

 private:
  void Request(const std::string& site);
  static void OpenPage(const std::string& url, const char* what);
};

}  // namespace tiptoe
