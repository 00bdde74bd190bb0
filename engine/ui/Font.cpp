/*
 * Loads font faces through FreeType, measures characters and packs rasterised glyphs into atlas
 * pages. Load keeps one Font per path in a process-wide cache, which Default also goes through and
 * ClearCache empties. Advance measures in unscaled font units, while Rasterize works at a whole
 * pixel size and stores each glyph under size, weight and code point. Both fill their caches on
 * first use, so later calls are lookups.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace tiptoe {

namespace {

constexpr int kPageSize = 1024;
constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The static initialiser runs once, so a failed start is logged once and later calls return null,
// which Load checks.
FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) Log::Error("FreeType could not be initialised");
    return l;
  }();
  return lib;
}

// Glyphs are packed on shelves: shelfX is the width used on the open shelf, shelfY its distance
// from the top of the page, and shelfHeight its tallest glyph so far.
struct Page {
  std::shared_ptr<Texture> texture;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace

struct Font::Impl {
  FT_Face face = nullptr;
  float unitsPerEm = 1000;
  // Keyed by code point alone, since Advance applies size and weight afterwards; mutable because
  // Advance is const.
  mutable std::unordered_map<uint32_t, float> advances;  // font units, unscaled
  // key: pixel size * 2 + bold
  std::map<int, std::vector<Page>> pages;
  // Map nodes stay in place, so the references Rasterize returns survive later insertions.
  std::map<std::pair<int, uint32_t>, Glyph> glyphs;
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

std::vector<uint32_t> DecodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // invalid lead.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits; each continuation byte then adds six. C3 A9 gives 3,
    // then 3 * 64 + 41 = 233, which is U+00E9.
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only the lead byte is skipped, so a valid character behind it survives:
    // C3 41 decodes to U+FFFD and then 'A'.
    i += ok ? len : 1;
  }
  return out;
}

namespace {
std::map<std::string, std::shared_ptr<Font>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Font>, std::less<>> cache;
  return cache;
}
// The default font once looked for (none when neither file loads); a reset
// looks again, under whatever content root is current then.
std::optional<std::shared_ptr<Font>>& DefaultFont() {
  static std::optional<std::shared_ptr<Font>> font;
  return font;
}
}  // namespace

void Font::ClearCache() {
  Cache().clear();
  DefaultFont().reset();
}
namespace {
// Initialising this constant registers ClearCache with the engine's state registry.
const bool kStateReset = EngineStateRegistry::Add(&Font::ClearCache);
}  // namespace

// The cache key is the path as given. Failures are cached as null too, so a missing font is
// searched for and logged once, until ClearCache.
std::shared_ptr<Font> Font::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string file;
  std::filesystem::path p(path);
  if (p.is_absolute()) {
    file = p.string();
  } else {
    for (const char* ext : {".ttf", ".ttc", ".otf"})
      if (auto found = Resources::FilePath(path, ext); found && std::filesystem::is_regular_file(*found)) {
        file = found->string();
        break;
      }
  }
  std::shared_ptr<Font> font;
  FT_Face face = nullptr;
  // Face index 0 takes the first face of a collection such as a .ttc file.
  if (!file.empty() && Library() && FT_New_Face(Library(), file.c_str(), 0, &face) == 0) {
    auto impl = std::make_unique<Impl>();
    impl->face = face;
    impl->unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    font.reset(new Font(std::move(impl), file));
  } else {
    Log::Error("font not found or unreadable: " + std::string(path) + (file.empty() ? "" : " (" + file + ")"));
  }
  cache.emplace(std::string(path), font);
  return font;
}

std::shared_ptr<Font> Font::Default() {
  std::optional<std::shared_ptr<Font>>& font = DefaultFont();
  // The optional tells "not looked for yet" from "looked for and found none", so a null result is
  // not searched for again.
  if (!font) font = [] {
    for (const char* ext : {".ttf", ".ttc", ".otf"})
      if (auto f = Resources::FilePath("Fonts/Default", ext); f && std::filesystem::is_regular_file(*f))
        return Load("Fonts/Default");
    return Load(kSystemFallback);
  }();
  return *font;
}

Font::Font(std::unique_ptr<Impl> impl, std::string file) : _impl(std::move(impl)), _file(std::move(file)) {}
Font::~Font() = default;

bool Font::HasGlyph(uint32_t codepoint) const { return FT_Get_Char_Index(_impl->face, codepoint) != 0; }

// Scales the cached advance by size over units per em. Bold adds size / 24, the same share by
// which Rasterize emboldens the outline: 500 of 1000 units at size 24 gives 12, or 13 in bold. A
// glyph that fails to load is cached with advance 0.
float Font::Advance(uint32_t codepoint, float size, bool bold) const {
  auto it = _impl->advances.find(codepoint);
  if (it == _impl->advances.end()) {
    float adv = 0;
    FT_UInt index = FT_Get_Char_Index(_impl->face, codepoint);
    if (FT_Load_Glyph(_impl->face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
      adv = static_cast<float>(_impl->face->glyph->advance.x);
    it = _impl->advances.emplace(codepoint, adv).first;
  }
  return it->second * size / _impl->unitsPerEm + (bold ? size / 24 : 0);
}

float Font::LineHeight(float size) const { return _impl->face->height * size / _impl->unitsPerEm; }
float Font::Ascent(float size) const { return _impl->face->ascender * size / _impl->unitsPerEm; }
// FreeType's descender is normally negative, below the baseline; the sign is flipped to give a
// depth.
float Font::Descent(float size) const { return -_impl->face->descender * size / _impl->unitsPerEm; }

size_t Font::PageCount() const {
  size_t n = 0;
  for (const auto& [key, list] : _impl->pages) n += list.size();
  return n;
}

// Returns the cached glyph or renders it into the last page for this size and weight. A glyph that
// cannot be loaded or rendered is cached empty, so it is not tried again.
const Font::Glyph& Font::Rasterize(uint32_t codepoint, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, 256);
  int key = pixelSize * 2 + (bold ? 1 : 0);
  auto found = _impl->glyphs.find({key, codepoint});
  if (found != _impl->glyphs.end()) return found->second;
  Glyph glyph;
  FT_Face face = _impl->face;
  // The face is shared by all sizes, so its pixel size must be set before each load.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
    // Outline units are 1/64 pixel, hence the 64: at 48 pixels the strength is 128, or 2 pixels.
    if (bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
      FT_Outline_Embolden(&face->glyph->outline, pixelSize * 64 / 24);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
      const FT_Bitmap& bm = face->glyph->bitmap;
      int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
      glyph.left = static_cast<float>(face->glyph->bitmap_left);
      glyph.top = static_cast<float>(face->glyph->bitmap_top);
      glyph.width = static_cast<float>(w);
      glyph.height = static_cast<float>(h);
      // A bitmap that is empty or too large for a page keeps its measurements but gets no texture.
      if (w > 0 && h > 0 && w + 2 <= kPageSize && h + 2 <= kPageSize) {
        auto& pages = _impl->pages[key];
        // A new page is needed when there is none, or when the glyph fits neither on the open
        // shelf nor, if that shelf is full across, on a new one below it.
        if (pages.empty() || [&] {
              Page& p = pages.back();
              if (p.shelfX + w + 1 > kPageSize) return p.shelfY + p.shelfHeight + h + 2 > kPageSize;
              return p.shelfY + h + 1 > kPageSize;
            }()) {
          Page p;
          p.texture = Texture::Create(kPageSize, kPageSize, TextureFormat::Alpha8, {},
                                      "glyphs " + std::to_string(pixelSize) + (bold ? " bold" : ""));
          pages.push_back(std::move(p));
        }
        Page& page = pages.back();
        if (page.shelfX + w + 1 > kPageSize) {
          page.shelfY += page.shelfHeight + 1;
          page.shelfX = 0;
          page.shelfHeight = 0;
        }
        // FreeType rows run top-down; the texture's run bottom-up.
        std::vector<uint8_t> flipped(static_cast<size_t>(w) * h);
        for (int row = 0; row < h; ++row)
          std::copy_n(bm.buffer + row * bm.pitch, w, flipped.begin() + static_cast<size_t>(h - 1 - row) * w);
        // Leaves one pixel free around glyphs so neighbours do not bleed into each other when
        // sampled. On the first shelf a glyph 20 high gets y = 1024 - 0 - 1 - 20 = 1003, leaving
        // the top row empty.
        int x = page.shelfX + 1, y = kPageSize - page.shelfY - 1 - h;
        page.texture->SetRegion(x, y, w, h, flipped.data());
        // A plain pointer: the page owns the texture, so it must not outlive the font.
        glyph.texture = page.texture.get();
        glyph.uv = {static_cast<float>(x) / kPageSize, static_cast<float>(y) / kPageSize,
                    static_cast<float>(w) / kPageSize, static_cast<float>(h) / kPageSize};
        page.shelfX += w + 1;
        page.shelfHeight = std::max(page.shelfHeight, h);
      }
    }
  }
  return _impl->glyphs.emplace(std::make_pair(key, codepoint), glyph).first->second;
}

}  // namespace tiptoe
