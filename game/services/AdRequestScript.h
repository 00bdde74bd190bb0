#pragma once
// A developer's stand-in for pressing a rewarded-ad button, for headless and
// desktop runs before (or besides) the screens: at a given game time it makes
// the request the button would make. Text form "SITE[:VALUE][@SECONDS]":
//   AddCoin            the skin screens' coin gift
//   MoreCoin:120       the success screen's multiplier for 120 level coins
//   AddCard            the chest room's three keys
//   BossSkin:3         the special skin with Uid 3
//   UnlockTheme:Space  a plot package (level type name or number)
//   UnlockTail:4       the trail with id 4
// SECONDS (default 2.5, just past the desktop SDK's warm-up) counts from the first frame.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WorldSystem.h"

namespace tiptoe {

class AdRequestScript : public WorldSystem {
 public:
  /// Most level coins MoreCoin takes: far above any level's pay, far below
  /// where the multiplied reward would overflow.
  static constexpr int kMaxMoreCoin = 100000;

  static std::optional<AdRequestScript> Parse(std::string_view text, std::string& error);
  /// Whether the value names something the loaded tables hold (a skin Uid, a
  /// trail ID, a plot package) or a coin count the reward can pay; false with
  /// `error` otherwise. Needs the tables.
  bool CheckAgainstTables(std::string& error) const;

  void BeginFrame(World& world) override;
  bool Done() const { return _done; }
  const std::string& site() const { return _site; }

 private:
  std::string _site;
  int _value = 0;
  double _at = 2.5;
  bool _done = false;
};

}  // namespace tiptoe
