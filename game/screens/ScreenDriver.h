#pragma once
// Presses a form's control by its child name, as a finger would, without
// drawing or hit-testing: for tests and scripted walks through the screens.
#include <string>

namespace tiptoe {

class ScreenDriver {
 public:
  /// Runs the click handlers of the control `child` of the loaded, shown form
  /// `form`; a toggle is switched on. False when there is no such shown control.
  static bool Press(const std::string& form, const std::string& child);
  /// The child `child` of the loaded form `form` is active in the hierarchy.
  static bool Visible(const std::string& form, const std::string& child);
  /// The loaded form `form` is shown.
  static bool Shown(const std::string& form);
};

}  // namespace tiptoe
