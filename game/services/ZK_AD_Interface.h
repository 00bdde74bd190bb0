#pragma once
// The thin layer between the ad logic and the native SDK: availability, play,
// and the native ad callbacks (only the completion pays; the others log).
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"

namespace tiptoe {

class ZK_AD_Interface : public Singleton<ZK_AD_Interface> {
 public:
  // Ad sites, shared with the native layer.
  static constexpr const char* AD_MoreCoin = "MoreCoin";
  static constexpr const char* AD_AddCoin = "AddCoin";
  static constexpr const char* AD_AddCard = "AddCard";
  static constexpr const char* AD_BossSkin = "BossSkin";
  static constexpr const char* AD_UnlockTheme = "UnlockTheme";
  static constexpr const char* AD_UnlockTail = "UnlockTail";
  static constexpr const char* AD_Skip = "Skip";
  // Interstitial and banner sites: never requested (the game has rewarded ads only).
  static constexpr const char* AD_GameEnd = "GameEnd";
  static constexpr const char* AD_Banner = "Game_Screen";

  bool IsAvailableAD(const std::string& ad);
  void PlayAD(const std::string& ad);

  void CB_AdAvailable(const std::string& param);
  void CB_AdClicked(const std::string& param);
  void CB_AdClosed(const std::string& param);
  void CB_AdImpressed(const std::string& param);
  void CB_AdShowFailed(const std::string& param);
  /// Reads the site from the completion message and pays it out.
  void CB_AdPlayCompleted(const std::string& param);

  /// The "adSite" string of a completion message {"adSite": "..."}; none for
  /// anything else (not JSON, not an object, no such member, not a string).
  static std::optional<std::string> ReadAdSite(std::string_view message);
};

}  // namespace tiptoe
