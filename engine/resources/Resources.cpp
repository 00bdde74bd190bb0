#include "engine/resources/Resources.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tiptoe {
namespace {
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
  if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::filesystem::path file = RootPath() / relative;
  file += std::string(extension);
  return file;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath, std::string_view extension) {
  auto file = FilePath(resourcePath, extension);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

bool Resources::Exists(std::string_view resourcePath, std::string_view extension) {
  auto file = FilePath(resourcePath, extension);
  std::error_code ec;
  return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return std::move(buffer).str();
}

}  // namespace tiptoe
