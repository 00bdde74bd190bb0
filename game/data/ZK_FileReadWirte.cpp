/*
 * Moves the archive record between memory and disk, with ArchiveCodec turning it into bytes and
 * back. Init has to set the path before Read or Wirte can do anything. Read returns a record only
 * if opening, checking, reading and decoding all succeed. Wirte keeps the first failure in a
 * string, so that every failure after the temporary file is open ends in the same clean-up.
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
    // Continues behind what was already taken: if 4096 of 5000 bytes went out, the next call
    // offers the remaining 904.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so one is supplied for the caller's message.
      if (n == 0) errno = EIO;
      return false;
    }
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
  if (_filePath.empty()) return std::nullopt;
  // O_CREAT turns a missing file into an empty one, which the size test below answers with
  // nothing, without an error or a move aside.
  int fd = ::open(_filePath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::error_code ec;
    // Tells a file that cannot be opened from one that could not be created; in the second case
    // there is nothing to move aside.
    if (std::filesystem::exists(_filePath, ec)) {
      Log::Error("~~~读取文件:" + ErrnoText());
      SetAside();
    }
    return std::nullopt;
  }
  struct stat st {};
  std::string failure;
  std::vector<uint8_t> bytes;
  if (::fstat(fd, &st) != 0) {
    failure = ErrnoText();
  } else if (!S_ISREG(st.st_mode)) {
    // A folder can be opened read-only too, so a successful open does not prove that this is a
    // file.
    failure = "not a regular file";
  } else if (st.st_size == 0) {
    ::close(fd);
    return std::nullopt;
  } else if (st.st_size > kMaxArchiveBytes) {
    // Tested before the buffer is sized, so an oversized file never causes an allocation of its
    // size.
    failure = "the file is " + std::to_string(st.st_size) + " bytes, far beyond any archive";
  } else {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        failure = ErrnoText();
        break;
      }
      if (n == 0) break;  // shrank while we read; decode what is there
      done += static_cast<size_t>(n);
    }
    // Cuts off the zero bytes that were never filled, so the decoder sees only what was read.
    bytes.resize(done);
  }
  ::close(fd);
  if (failure.empty()) {
    auto decoded = ArchiveCodec::Decode(bytes);
    if (decoded.ok()) return std::move(decoded.value());
    failure = decoded.error();
  }
  Log::Error("~~~读取文件:" + failure);
  SetAside();
  return std::nullopt;
}

void ZK_FileReadWirte::SetAside() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The first free name wins: n = 0 gives ".unreadable", n = 1 gives ".unreadable.1", up to
  // ".unreadable.999".
  for (int n = 0; n < 1000; ++n) {
    std::string aside = _filePath + ".unreadable" + (n == 0 ? std::string() : "." + std::to_string(n));
    // symlink_status does not follow links, so a dangling link also counts as taken and is not
    // replaced by the rename.
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(_filePath, aside, ec);
    if (ec) {
      Log::Error("~~~Unreadable archive could not be kept as " + aside + ": " + ec.message());
    } else {
      Log::Warning("~~~Unreadable archive kept as " + aside);
    }
    // One attempt only: if the rename fails, the file stays where it is.
    return;
  }
  Log::Error("~~~Unreadable archive could not be kept: too many earlier ones beside " + _filePath);
}

bool ZK_FileReadWirte::Wirte(const ArchivedData_Character& data) {
  if (_filePath.empty()) {
    Log::Error("~~~Archive not saved: no file path");
    return false;
  }
  std::vector<uint8_t> bytes = ArchiveCodec::Encode(data);
  // An empty result must not reach the disk: it would replace the old archive with a file that
  // Read takes for a first start.
  if (bytes.empty()) {
    Log::Error("~~~Archive not saved: it could not be encoded");
    return false;
  }
  const std::string temp = _filePath + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("~~~Archive not saved: " + temp + ": " + ErrnoText());
    return false;
  }
  std::string failure;
  // Flushed before the rename; otherwise a power loss could leave the final name on contents that
  // never reached the device.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) failure = ErrnoText();
  // close can report a late write error, so it counts as a failure too, but it does not hide an
  // earlier one.
  if (::close(fd) != 0 && failure.empty()) failure = ErrnoText();
  if (failure.empty() && ::rename(temp.c_str(), _filePath.c_str()) != 0) failure = ErrnoText();
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    Log::Error("~~~Archive not saved: " + _filePath + ": " + failure);
    return false;
  }
  SyncFolder(std::filesystem::path(_filePath).parent_path().string());
  return true;
}

}  // namespace tiptoe
