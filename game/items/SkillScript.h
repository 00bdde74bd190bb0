#pragma once
// Scripted skill buttons for headless play, standing in for the in-level
// skill buttons: "potion@1.5,gun@3,reset@20" presses each button once when
// that many seconds of Playing have passed since the program started.
// Names: gun, reducer, potion, and reset (every cool-down ends,
// as from the developer panel).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace tiptoe {

class SkillScript : public WorldSystem {
 public:
  struct Press {
    double at = 0;
    std::string name;
  };

  /// Parses the list; none (with `error` naming the bad entry) when malformed.
  static std::optional<SkillScript> Parse(std::string_view text, std::string& error);

  void BeginFrame(World& world) override;
  const std::vector<Press>& presses() const { return _presses; }

 private:
  std::vector<Press> _presses;
  size_t _next = 0;
  double _playing = 0;
};

}  // namespace tiptoe
