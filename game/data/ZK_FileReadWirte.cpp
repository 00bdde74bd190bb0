/*
 * Carries the archive between disk and memory with plain POSIX calls, while ArchiveCodec turns
 * bytes into data and back. Init has to come first, because with an empty path Read gives nothing
 * and Wirte fails. Read sorts a failure by whether the bytes could be fetched at all, and that
 * decides if the file is moved aside or left alone. Wirte touches the real path only with its
 * final rename.
 */
#include "game/data/ZK_FileReadWirte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/ArchiveCodec.h"

namespace tiptoe {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

/// Writes all of `bytes`, riding out interrupted and short writes.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so one is supplied to give the caller a meaningful
      // reason.
      if (n == 0) errno = EIO;
      return false;
    }
    // A short write goes on where it stopped: if 4096 of 5000 bytes were taken, the next call
    // offers the last 904.
    done += static_cast<size_t>(n);
  }
  return true;
}

/// Makes a rename in `dir` survive a power loss; where folders cannot be synced the rename still stands.
void SyncFolder(const std::string& dir) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void ZK_FileReadWirte::Init(std::string path) { _filePath = std::move(path); }

std::optional<ArchivedData_Character> ZK_FileReadWirte::Read() {
  // Cleared first, so lastFault() speaks of this call and not of an earlier one.
  _lastFault = ReadFault::None;
  if (_filePath.empty()) return std::nullopt;
  // Non-blocking: a FIFO in the archive's place would otherwise hold the start forever.
  int fd = ::open(_filePath.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::error_code ec;
    // When nothing is at the path, for instance because its folder is missing, the fault stays
    // None and the caller treats it as a first start.
    if (std::filesystem::exists(std::filesystem::symlink_status(_filePath, ec))) {
      _lastFault = ReadFault::Unavailable;
      Log::Error("~~~读取文件:" + _filePath + ": " + ErrnoText() + "; it is kept as it is and this run does not save");
    }
    return std::nullopt;
  }
  struct stat st {};
  std::string unavailable;
  std::string damaged;
  std::vector<uint8_t> bytes;
  if (::fstat(fd, &st) != 0) {
    unavailable = ErrnoText();
  } else if (!S_ISREG(st.st_mode)) {
    unavailable = "not a regular file";
  } else if (st.st_size == 0) {
    ::close(fd);
    // The empty file that the open above creates on a first start ends here, with the fault still
    // None.
    return std::nullopt;
  } else if (st.st_size > kMaxArchiveBytes) {
    // Judged by size alone, so no memory is reserved for it. A file of exactly 16777216 bytes is
    // still read.
    damaged = "the file is " + std::to_string(st.st_size) + " bytes, far beyond any archive";
  } else {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        unavailable = ErrnoText();
        break;
      }
      if (n == 0) break;  // shrank while we read; decode what is there
      done += static_cast<size_t>(n);
    }
    // Cuts off the zeros that resize put behind the bytes really read, so the decoder does not see
    // them.
    bytes.resize(done);
  }
  ::close(fd);
  // Tested before decoding: a read that broke off halfway would look like a damaged archive, and a
  // file that may be whole would be moved aside.
  if (!unavailable.empty()) {
    _lastFault = ReadFault::Unavailable;
    Log::Error("~~~读取文件:" + _filePath + ": " + unavailable + "; it is kept as it is and this run does not save");
    return std::nullopt;
  }
  if (damaged.empty()) {
    auto decoded = ArchiveCodec::Decode(bytes);
    if (decoded.ok()) return std::move(decoded.value());
    damaged = decoded.error();
  }
  _lastFault = ReadFault::Damaged;
  Log::Error("~~~读取文件:" + damaged);
  SetAside();
  return std::nullopt;
}

void ZK_FileReadWirte::SetAside() {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    std::string aside = _filePath + ".unreadable" + (n == 0 ? std::string() : "." + std::to_string(n));
    // rename replaces an existing target, so a taken name is skipped to keep the earlier copy;
    // symlink_status makes even a dangling link count as taken. The names tried are ".unreadable",
    // then ".unreadable.1" up to ".unreadable.999".
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(_filePath, aside, ec);
    if (ec) {
      Log::Error("~~~Unreadable archive could not be kept as " + aside + ": " + ec.message());
    } else {
      Log::Warning("~~~Unreadable archive kept as " + aside);
    }
    return;
  }
  Log::Error("~~~Unreadable archive could not be kept: too many earlier ones beside " + _filePath);
}

bool ZK_FileReadWirte::Wirte(const ArchivedData_Character& data, std::string* failureOut) {
  auto fail = [failureOut](std::string why) {
    if (failureOut) *failureOut = std::move(why);
    else Log::Error("~~~Archive not saved: " + why);
    return false;
  };
  if (_filePath.empty()) return fail("no file path");
  std::vector<uint8_t> bytes = ArchiveCodec::Encode(data);
  // Checked before any file is opened, so an encoding failure leaves the disk untouched.
  if (bytes.empty()) return fail("it could not be encoded");
  const std::string temp = _filePath + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail(temp + ": " + ErrnoText());
  std::string failure;
  // The data must reach the device before the rename; otherwise a power loss could leave the new
  // name on incomplete contents.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) failure = ErrnoText();
  // close can report a late write error, but an earlier reason is kept because it is closer to the
  // cause.
  if (::close(fd) != 0 && failure.empty()) failure = ErrnoText();
  if (failure.empty() && ::rename(temp.c_str(), _filePath.c_str()) != 0) failure = ErrnoText();
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return fail(_filePath + ": " + failure);
  }
  SyncFolder(std::filesystem::path(_filePath).parent_path().string());
  return true;
}

}  // namespace tiptoe
