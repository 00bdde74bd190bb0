#pragma once
// A 2D image on the CPU side; the backend uploads it on first use and again
// when its version changes. PNGs load by resource path ("Image/Icon/Coin" reads
// resources/Image/Icon/Coin.png) and are cached, so every user of a path shares
// one texture. Glyph atlases from the UI layer use the single-channel format:
// the channel is coverage, drawn as alpha over the quad's colour.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tiptoe {

enum class TextureFormat { Rgba8, Alpha8 };
enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  /// The texture at a resource path, loaded once; nullptr (with an error line
  /// naming the file) when it is missing or not a readable image.
  static std::shared_ptr<Texture> Load(std::string_view resourcePath);
  /// An image made in code; `pixels` holds width x height texels (4 or 1 bytes
  /// each, rows bottom-up), or is empty for a cleared image.
  static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format,
                                         std::vector<uint8_t> pixels = {}, std::string name = {});
  /// A 1 x 1 opaque white texture: what a sampler reads when a material has none.
  static std::shared_ptr<Texture> White();
  /// Forgets cached files (tests that swap the resource root).
  static void ClearCache();

  /// A cleared image; sizes below 1 count as 1.
  Texture(int width, int height, TextureFormat format, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// The resource path, or the name given.
  const std::string& name() const { return _name; }
  /// Unique for the process; backends key GPU copies by it.
  uint64_t id() const { return _id; }
  /// Bumped by every change; the backend re-uploads when it differs.
  uint64_t version() const { return _version; }
  /// Size in texels.
  int width() const { return _width; }
  int height() const { return _height; }
  /// RGBA8, or Alpha8 for glyph coverage.
  TextureFormat format() const { return _format; }
  /// 4 for RGBA8, 1 for Alpha8.
  int bytesPerPixel() const { return _format == TextureFormat::Rgba8 ? 4 : 1; }
  /// width x height texels, rows bottom-up.
  const std::vector<uint8_t>& pixels() const { return _pixels; }
  /// A single opaque white texel: sampling it changes nothing, so a draw may skip it.
  bool isPlainWhite() const;

  /// Sampling state; a change re-uploads.
  TextureFilter filter() const { return _filter; }
  void SetFilter(TextureFilter f);
  TextureWrap wrap() const { return _wrap; }
  void SetWrap(TextureWrap w);

  /// Copies a block of texels into the image (a glyph into an atlas); rows
  /// bottom-up, `data` packed at this texture's bytes per pixel. Parts outside
  /// the image are clipped.
  void SetRegion(int x, int y, int width, int height, const uint8_t* data);
  /// Replaces every texel; `pixels` must hold width x height texels.
  void SetPixels(std::vector<uint8_t> pixels);

  /// Set by a backend once it holds a GPU copy, so destruction tells it to free it.
  void MarkUploaded() const { _uploaded = true; }

 private:
  std::string _name;
  uint64_t _id;
  uint64_t _version = 1;
  int _width, _height;
  TextureFormat _format;
  TextureFilter _filter = TextureFilter::Linear;
  TextureWrap _wrap = TextureWrap::Clamp;
  std::vector<uint8_t> _pixels;
  mutable bool _uploaded = false;
};

}  // namespace tiptoe
