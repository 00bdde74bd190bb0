#pragma once
// Checks of flag values that name files and folders, made before the run
// starts so a bad value costs one line and exit status 2 instead of a whole
// run that fails at its end (or never ends). Each returns false with `error`
// set to one line that starts with the flag.
#include <string>

namespace tiptoe {

class FlagChecks {
 public:
  /// `folder` exists and holds the game's content (its tables and settings).
  static bool ContentFolder(const std::string& flag, const std::string& folder, std::string& error);
  /// `file` can be written: its folder exists and is writable, and it is not a folder itself.
  static bool WritableFile(const std::string& flag, const std::string& file, std::string& error);
  /// Reads the script `file` (a regular file of at most a few MiB) into `text`.
  static bool ReadScript(const std::string& flag, const std::string& file, std::string& text, std::string& error);
};

}  // namespace tiptoe
