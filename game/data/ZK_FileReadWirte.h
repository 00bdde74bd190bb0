#pragma once
// The archive file accessor: one full file path, read whole at start-up and
// rewritten whole on every save.
//
// Saves are atomic: the new archive goes to "<path>.tmp" in the same folder,
// is flushed to the device, then renamed over the old one, so a crash or a
// full disk leaves either the old archive or the new one, never a torn or
// empty file. A file that exists but does not read as an archive is moved
// aside to "<path>.unreadable" (or ".unreadable.1", ".2", ... when older ones
// are there) so the first save cannot destroy what may still be recovered.
#include <optional>
#include <string>

#include "game/data/ArchivedData_Character.h"

namespace tiptoe {

class ZK_FileReadWirte {
 public:
  /// Largest file taken for an archive; real ones are a few kilobytes.
  static constexpr long long kMaxArchiveBytes = 16 * 1024 * 1024;

  /// `path`: the full path of the archive file (data folder + "/" + name).
  void Init(std::string path);
  /// The stored archive; nothing when the file is missing (it is created
  /// empty), empty, or unreadable (logged as "~~~读取文件:" + the reason, and
  /// the file is moved aside).
  std::optional<ArchivedData_Character> Read();
  /// Replaces the file with `data`; false (logged, old file untouched) when it could not be written.
  bool Wirte(const ArchivedData_Character& data);

  const std::string& path() const { return _filePath; }

 private:
  void SetAside();

  std::string _filePath;
};

}  // namespace tiptoe
