#pragma once
// A TrueType/OpenType face read through FreeType, with its glyphs rasterised
// on demand into single-channel atlas textures, one set of pages per pixel
// size and weight. Layout metrics are linear in the size (no hinting), so a
// text measures the same in canvas units at any screen scale.
//
// The default face covers Latin, simplified and traditional Chinese, Japanese
// kana and Korean hangul: resources/Fonts/Default.ttf/.ttc/.otf when content
// ships one, else the system's WenQuanYi Micro Hei (Debian fonts-wqy-microhei).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Overlay2D.h"

namespace tiptoe {

class Texture;

class Font {
 public:
  /// A rasterised glyph: placement in pixels from the pen position on the
  /// baseline (left, top = bearing), and its place in an atlas page.
  struct Glyph {
    const Texture* texture = nullptr;  ///< nullptr for empty glyphs (spaces)
    PixelRect uv;
    float left = 0, top = 0, width = 0, height = 0;
  };

  /// The face in a font file (resource path without extension, or an absolute
  /// file path), loaded once; nullptr with an error line when it cannot be read.
  static std::shared_ptr<Font> Load(std::string_view path);
  /// Forgets every loaded font (fonts in use stay alive with their users).
  static void ClearCache();
  /// The default face; nullptr (logged once) when no font file is found.
  static std::shared_ptr<Font> Default();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// The font file it was loaded from.
  const std::string& file() const { return _file; }
  /// True when the face has its own glyph for the code point (no fallback box).
  bool HasGlyph(uint32_t codepoint) const;
  /// Pen advance of a character at `size` units (bold adds the emboldening).
  float Advance(uint32_t codepoint, float size, bool bold) const;
  /// Baseline-to-baseline distance, height above and depth below the baseline at `size`.
  float LineHeight(float size) const;
  float Ascent(float size) const;
  float Descent(float size) const;
  /// The glyph rasterised at `pixelSize` (clamped to 1..256).
  const Glyph& Rasterize(uint32_t codepoint, int pixelSize, bool bold);

  /// Number of atlas pages made so far (tests and diagnostics).
  size_t PageCount() const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl, std::string file);
  std::unique_ptr<Impl> _impl;
  std::string _file;
};

/// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace tiptoe
