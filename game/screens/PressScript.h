#pragma once
// Scripted presses of on-screen controls for headless walks through the
// screens: "Main/BtnSet@1,Setting/ToggleSound@2" presses each control, by the
// form's registry name and the control's child name, once that many seconds
// have passed since the program started (through ScreenDriver, so exactly the
// click handlers a finger would reach run). An entry without a child,
// "SelectLanguage@1", opens that form by its registry name instead, for the
// forms no screen of the game opens; it waits until the game has loaded.
//
// Presses keep their order. A press whose form or control is not shown yet
// when its time comes logs one line and is retried every frame for
// kRetrySeconds; a later press waits behind it. When the time runs out the
// press fails with an error line and the script goes on with the next one;
// failed() tells the program to end with a non-zero status.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace tiptoe {

class PressScript : public WorldSystem {
 public:
  static constexpr double kRetrySeconds = 5.0;

  struct Press {
    double at = 0;
    std::string form;
    /// Empty for an entry that opens `form` rather than pressing a control.
    std::string child;
    bool Opens() const { return child.empty(); }
    std::string Name() const { return Opens() ? form : form + "/" + child; }
  };

  /// Parses the list; none (with `error` naming the bad entry) when malformed.
  static std::optional<PressScript> Parse(std::string_view text, std::string& error);

  void BeginFrame(World& world) override;

  const std::vector<Press>& presses() const { return _presses; }
  /// Every press has been made or has failed.
  bool Done() const { return _next >= _presses.size(); }
  /// Presses neither made nor failed yet.
  int remaining() const { return static_cast<int>(_presses.size() - _next); }
  /// Presses that never found their control.
  int failed() const { return _failed; }

 private:
  enum class Outcome { Made, Wait, Failed };
  /// Presses the control, or opens the form, of `press`.
  static Outcome Make(const Press& press);
  std::vector<Press> _presses;
  size_t _next = 0;
  bool _waiting = false;  // the press at _next was due and is being retried
  int _failed = 0;
};

}  // namespace tiptoe
