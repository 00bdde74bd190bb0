/*
 * Turns a flag's path into a usable value or a one-line error that starts with the flag. The
 * filesystem queries take an error_code, so a path that cannot be examined counts as not there
 * instead of throwing.
 */
#include "app/FlagChecks.h"

#include <unistd.h>

#include <filesystem>

#include "engine/resources/Resources.h"

namespace tiptoe {

namespace fs = std::filesystem;

bool FlagChecks::ContentFolder(const std::string& flag, const std::string& folder, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = flag + ": no folder " + folder;
    return false;
  }
  // The first files the game reads; a folder without them is not a content tree.
  for (const char* needed : {"Json/TableText.json", "Settings/Layers.json"}) {
    if (!fs::is_regular_file(fs::path(folder) / needed, ec)) {
      error = flag + ": " + folder + " holds no game content (no " + needed + ")";
      return false;
    }
  }
  return true;
}

bool FlagChecks::WritableFile(const std::string& flag, const std::string& file, std::string& error) {
  std::error_code ec;
  fs::path path(file);
  if (fs::is_directory(path, ec)) {
    error = flag + ": " + file + " is a folder";
    return false;
  }
  // A bare name such as run.json has an empty parent path, which is_directory would reject, so the
  // current folder is checked in its place.
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  if (!fs::is_directory(folder, ec)) {
    error = flag + ": no folder " + folder.string() + " to write " + path.filename().string() + " into";
    return false;
  }
  if (::access(folder.c_str(), W_OK) != 0) {
    error = flag + ": the folder " + folder.string() + " is not writable";
    return false;
  }
  return true;
}

bool FlagChecks::ReadScript(const std::string& flag, const std::string& file, std::string& text, std::string& error) {
  std::string why;
  auto read = ReadFile(file, kMaxTextFileBytes, &why);
  if (!read) {
    error = flag + ": cannot read " + file + ": " + why;
    return false;
  }
  // Assigned only after a successful read, so a failure leaves the caller's text as it was.
  text = std::move(*read);
  return true;
}

}  // namespace tiptoe
