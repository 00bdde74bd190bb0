/*
 * Keeps images as bytes in CPU memory and counts changes to them, so a backend can tell when its
 * GPU copy is stale. Load decodes an image file and remembers it by path, while Create takes bytes
 * made in code. The setters raise _version when they take effect, and the destructor queues the id
 * for release if a backend had marked the texture uploaded.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {
// Weak pointers let a texture die with its last user; the expired entry stays until the path loads
// again or the cache is cleared.
std::map<std::string, std::weak_ptr<Texture>, std::less<>>& Cache() {
  static std::map<std::string, std::weak_ptr<Texture>, std::less<>> cache;
  return cache;
}
}  // namespace

Texture::Texture(int width, int height, TextureFormat format, std::string name)
    : _name(std::move(name)), _id(GpuReleaseQueue::NextId()), _width(std::max(width, 1)),
      _height(std::max(height, 1)), _format(format) {
  // Uses the clamped members, not the arguments: 0 x 5 in Rgba8 gives 1 * 5 * 4 = 20 zero bytes.
  _pixels.assign(static_cast<size_t>(_width) * _height * bytesPerPixel(), 0);
}

Texture::~Texture() {
  if (_uploaded) GpuReleaseQueue::Push(GpuReleaseQueue::Kind::Texture, _id);
}

std::shared_ptr<Texture> Texture::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end())
    if (auto alive = it->second.lock()) return alive;
  auto file = Resources::FilePath(resourcePath, ".png");
  if (!file) {
    Log::Error("texture: bad resource path \"" + std::string(resourcePath) + "\"");
    return nullptr;
  }
  std::string error;
  auto bytes = ReadFile(*file, kMaxMediaFileBytes, &error);
  if (!bytes) {
    Log::Error("texture: cannot read " + file->string() + ": " + error);
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  // Rows bottom-up, as GL wants them and as texture coordinates count.
  stbi_set_flip_vertically_on_load_thread(1);
  // The last argument forces four channels whatever the file holds, which is what makes the w * h
  // * 4 copy below fit.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                        static_cast<int>(bytes->size()), &w, &h, &channels, 4);
  // The flip setting outlasts the call on this thread, so it is put back before the failure check
  // returns.
  stbi_set_flip_vertically_on_load_thread(0);
  if (!data) {
    Log::Error("texture: " + file->string() + " is not a readable image (" + stbi_failure_reason() + ")");
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(w, h, TextureFormat::Rgba8, std::string(resourcePath));
  std::memcpy(texture->_pixels.data(), data, static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  // Failures are not stored, so a bad path is tried and logged again on each call.
  cache[std::string(resourcePath)] = texture;
  return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, std::vector<uint8_t> pixels,
                                         std::string name) {
  auto texture = std::make_shared<Texture>(width, height, format, std::move(name));
  // Pixels of the wrong size are logged and leave the image cleared, not null.
  if (!pixels.empty()) texture->SetPixels(std::move(pixels));
  return texture;
}

std::shared_ptr<Texture> Texture::White() {
  static std::shared_ptr<Texture> white = Create(1, 1, TextureFormat::Rgba8, {255, 255, 255, 255}, "White");
  return white;
}

// Live textures stay valid, but the next Load of their path makes a new object with a new id.
void Texture::ClearCache() { Cache().clear(); }
namespace {
const bool kStateReset = EngineStateRegistry::Add(&Texture::ClearCache);
}  // namespace

void Texture::SetFilter(TextureFilter f) {
  if (_filter == f) return;
  _filter = f;
  ++_version;
}

void Texture::SetWrap(TextureWrap w) {
  if (_wrap == w) return;
  _wrap = w;
  ++_version;
}

void Texture::SetRegion(int x, int y, int width, int height, const uint8_t* data) {
  const int bpp = bytesPerPixel();
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, _width), y1 = std::min(y + height, _height);
  if (x0 >= x1 || y0 >= y1 || !data) return;
  for (int row = y0; row < y1; ++row) {
    // Source rows keep the unclipped width as stride. With x = -2, width 5 and an 8-wide image, x0
    // = 0 and x1 = 3, so each row skips 2 texels and copies 3.
    const uint8_t* src = data + (static_cast<size_t>(row - y) * width + (x0 - x)) * bpp;
    uint8_t* dst = _pixels.data() + (static_cast<size_t>(row) * _width + x0) * bpp;
    std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * bpp);
  }
  ++_version;
}

void Texture::SetPixels(std::vector<uint8_t> pixels) {
  const size_t expected = static_cast<size_t>(_width) * _height * bytesPerPixel();
  // A mismatch keeps the old texels and version.
  if (pixels.size() != expected) {
    Log::Error("texture " + _name + ": SetPixels got " + std::to_string(pixels.size()) + " bytes, expected " +
               std::to_string(expected));
    return;
  }
  _pixels = std::move(pixels);
  ++_version;
}

bool Texture::isPlainWhite() const {
  if (_width != 1 || _height != 1 || _pixels.size() != static_cast<size_t>(bytesPerPixel())) return false;
  for (uint8_t b : _pixels)
    if (b != 255) return false;
  return true;
}

}  // namespace tiptoe
