#pragma once
// The archive file accessor: one full file path, read whole at start-up and
// rewritten whole on every save.
//
// Saves are atomic: the new archive goes to "<path>.tmp" in the same folder,
// is flushed to the device, then renamed over the old one, so a crash or a
// full disk leaves either the old archive or the new one, never a torn or
// empty file. A file that was read and found damaged is moved aside to
// "<path>.unreadable" (or ".unreadable.1", ".2", ... when older ones are
// there) so the first save cannot destroy what may still be recovered. A file
// that could not be read at all (no permission, not a regular file, an I/O
// error) says nothing about its bytes: it stays where it is, and the caller
// must not save over it.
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
  /// Why the last Read gave nothing although a file was there.
  enum class ReadFault {
    None,         ///< read fine, or no file / an empty one: a first start
    Damaged,      ///< read and found not to be an archive; moved aside
    Unavailable,  ///< could not be read; left where it is
  };

  /// The stored archive; nothing when the file is missing (it is created
  /// empty), empty, damaged or unavailable (both logged as "~~~读取文件:" +
  /// the reason; see lastFault()).
  std::optional<ArchivedData_Character> Read();
  ReadFault lastFault() const { return _lastFault; }
  /// Replaces the file with `data`; false (old file untouched) when it could not
  /// be written. The reason goes to `failure` when given, else to the log.
  bool Wirte(const ArchivedData_Character& data, std::string* failure = nullptr);

  const std::string& path() const { return _filePath; }

 private:
  void SetAside();

  std::string _filePath;
  ReadFault _lastFault = ReadFault::None;
};

}  // namespace tiptoe
