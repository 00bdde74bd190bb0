#pragma once
// The 32 object layers by name, from the content file "Settings/Layers"
// (its "layers" list; physics reads the collision pairs from the same file).
// Fixed numbers the game relies on: 2 ignores ray casts, 5 is the UI.
#include <array>
#include <string>
#include <string_view>

namespace tiptoe {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  /// Every layer except ignore-raycast.
  static constexpr unsigned kDefaultRaycastMask = ~(1u << kIgnoreRaycast);

  /// Layer number of a name; -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  /// The layer's name; empty outside 0..31 or for an unnamed layer.
  static const std::string& LayerToName(int layer);
  /// Mask of the named layers; unknown names add nothing.
  static unsigned GetMask(std::initializer_list<std::string_view> names);

  /// Reads the table from content; built-in names stay when the file is missing.
  static bool Load();
  /// All 32 names, loading the table on first use.
  static const std::array<std::string, kCount>& Names();
};

}  // namespace tiptoe
