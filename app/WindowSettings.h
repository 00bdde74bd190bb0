#pragma once
// The desktop window's place and size, kept between runs in a small file of
// its own in the data folder ("window.json": {"x": 10, "y": 40, "width": 540,
// "height": 960}), apart from the player's archive: it belongs to this
// machine's desktop, not to the player's progress.
#include <filesystem>
#include <optional>

#include "engine/platform/Display.h"

namespace tiptoe {

class WindowSettings {
 public:
  static constexpr const char* kFileName = "window.json";
  /// Sizes outside this range are not a window anyone left behind.
  static constexpr int kMinSize = 64, kMaxSize = 8192;

  /// The placement stored in `dir`; none (logged when the file is there but
  /// unreadable) without a usable one.
  static std::optional<WindowPlacement> Load(const std::filesystem::path& dir);
  /// Stores `placement` in `dir`; false (logged) when it cannot be written.
  static bool Save(const std::filesystem::path& dir, const WindowPlacement& placement);
};

}  // namespace tiptoe
