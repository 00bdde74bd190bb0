#pragma once
// Content lookup by resource path. A resource path is the game's own name for a
// piece of content ("Json/TableSkin", "Level/Formal/guide1"); the file lives at
// <root>/<path><extension>. Paths from content are checked so that they can
// never leave the content root.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tiptoe {

class Resources {
 public:
  /// The folder that holds the content tree. By default TIPTOE_RESOURCES when
  /// that is set, else FindRoot of the running program's folder, so the game
  /// runs from any working folder.
  static void SetRoot(const std::filesystem::path& root);
  /// The content folder in use.
  static const std::filesystem::path& Root();
  /// The content tree beside a program in `programDir`: resources/ next to it
  /// (an unpacked folder), the installed share/tiptoe/resources (from bin/),
  /// resources/ of the source tree the build folder lies in (build/<preset>/),
  /// and last the source tree the program was built from. A candidate counts
  /// when it holds Settings/Layers.json; the last one is returned when none does.
  static std::filesystem::path FindRoot(const std::filesystem::path& programDir);

  /// Resolves a resource path to a file; none when the path is empty, absolute
  /// or climbs out of the root with "..".
  static std::optional<std::filesystem::path> FilePath(std::string_view resourcePath,
                                                       std::string_view extension);
  /// Reads a text resource ("<path>.json" by default). None when missing; the
  /// caller decides whether that is an error and how to report it.
  static std::optional<std::string> LoadText(std::string_view resourcePath,
                                             std::string_view extension = ".json");
  /// True when the resource's file exists.
  static bool Exists(std::string_view resourcePath, std::string_view extension = ".json");
};

/// Largest text content or script read whole; the biggest shipped form is
/// about 110 KiB, so anything near this is a wrong file, not content.
inline constexpr size_t kMaxTextFileBytes = size_t(4) << 20;
/// Largest picture or sound read whole.
inline constexpr size_t kMaxMediaFileBytes = size_t(64) << 20;

/// Reads a whole regular file of at most `maxBytes`; none when it is missing,
/// cannot be opened, is not a regular file (a folder, FIFO or device would
/// block or never end) or is larger. `error` (when given) then says which, in
/// a few words without the file name.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t maxBytes = kMaxTextFileBytes,
                                    std::string* error = nullptr);

}  // namespace tiptoe
