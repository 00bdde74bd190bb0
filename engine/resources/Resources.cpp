/*
 * Maps resource paths to files under one content root and reads them whole. The root is a single
 * process-wide path, worked out on first use and replaceable through SetRoot. LoadText and Exists
 * both go through FilePath, which refuses absolute paths and ".." parts; LoadText then hands the
 * file to ReadFile, which knows nothing of the root, enforces a byte limit and reports failures to
 * its caller instead of logging them.
 */
#include "engine/resources/Resources.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace tiptoe {
namespace {
// The search runs once, on the first call. An empty TIPTOE_RESOURCES counts as unset, and when SDL
// gives no base path, programDir stays empty and FindRoot returns the source tree.
std::filesystem::path& RootPath() {
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("TIPTOE_RESOURCES"); env && *env) return std::filesystem::path(env);
    std::filesystem::path programDir;
    if (char* base = SDL_GetBasePath()) {
      programDir = base;
      SDL_free(base);
    }
    return Resources::FindRoot(programDir);
  }();
  return root;
}
}  // namespace

std::filesystem::path Resources::FindRoot(const std::filesystem::path& programDir) {
  const std::filesystem::path built = std::filesystem::path(TIPTOE_SOURCE_DIR) / "resources";
  if (programDir.empty()) return built;
  const std::filesystem::path candidates[] = {programDir / "resources", programDir / TIPTOE_INSTALLED_RESOURCES,
                                              programDir / ".." / ".." / "resources", built};
  // The first candidate with the marker file wins, so the array order is the priority. The
  // error_code overload makes an unreadable candidate a miss instead of an exception.
  for (const auto& c : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(c / "Settings" / "Layers.json", ec)) continue;
    const std::filesystem::path tidy = std::filesystem::weakly_canonical(c, ec);
    return ec ? c : tidy;
  }
  return built;
}

void Resources::SetRoot(const std::filesystem::path& root) { RootPath() = root; }
const std::filesystem::path& Resources::Root() { return RootPath(); }

std::optional<std::filesystem::path> Resources::FilePath(std::string_view resourcePath,
                                                         std::string_view extension) {
  if (resourcePath.empty()) return std::nullopt;
  std::filesystem::path relative{std::string(resourcePath)};
  // Joining an absolute path with operator/ would discard the root, so it is refused before the
  // join.
  if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would stay
  // inside the root.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::filesystem::path file = RootPath() / relative;
  file += std::string(extension);
  return file;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath, std::string_view extension) {
  auto file = FilePath(resourcePath, extension);
  if (!file) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::exists(*file, ec)) return std::nullopt;  // the caller says what a missing file means
  std::string error;
  auto text = ReadFile(*file, kMaxTextFileBytes, &error);
  if (!text) Log::Error(file->string() + ": " + error);
  return text;
}

bool Resources::Exists(std::string_view resourcePath, std::string_view extension) {
  auto file = FilePath(resourcePath, extension);
  std::error_code ec;
  return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t maxBytes, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Non-blocking: opening a FIFO for reading would otherwise wait for a writer
  // forever. The kind of file is checked on the open descriptor, so nothing can
  // be swapped in between the check and the read.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // The text is taken before close, which may change errno.
    std::string why = std::strerror(errno);
    ::close(fd);
    return fail(why);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail(std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
  }
  std::string bytes(static_cast<size_t>(st.st_size), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    // One read may return fewer bytes than asked for, so each call continues at offset done.
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = std::strerror(errno);
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;  // shrank while being read: take what is there
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

}  // namespace tiptoe
