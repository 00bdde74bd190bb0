/*
 * Turns a UTF-8 string into textured glyph quads. The font is resolved first, then the size
 * (searched for when best fit is on), then CachedLayout has LayOut break the lines and Measure set
 * the pen positions, and BuildMesh places the glyphs. The fitted size and the line layout are each
 * kept in a one-entry cache that compares its inputs on each use, so public fields can be changed
 * directly without telling the component.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFields.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Text, [](auto& t) {
  t.Field("text", &Text::text);
  t.Field("font", &Text::font);
  t.Field("fontSize", &Text::fontSize);
  t.Enum("fontStyle", &Text::fontStyle, {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
  // The numbers matter: BuildMesh takes the column from the remainder by 3 and the row from the
  // quotient.
  t.Enum("alignment", &Text::alignment,
         {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
          {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
  t.Field("lineSpacing", &Text::lineSpacing);
  t.Enum("horizontalOverflow", &Text::horizontalOverflow, {{"Wrap", 0}, {"Overflow", 1}});
  t.Enum("verticalOverflow", &Text::verticalOverflow, {{"Truncate", 0}, {"Overflow", 1}});
  t.Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
  t.Field("resizeTextMinSize", &Text::resizeTextMinSize);
  BaseField(t, "color", &Graphic::color);
  BaseField(t, "raycastTarget", &Graphic::raycastTarget);
})

namespace {

// Characters a line may break after or before without a space: Chinese and
// Japanese. Korean is written with spaces between words, so hangul breaks at
// the spaces as Latin does; a Korean word is never cut in two.
bool IsCjk(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing punctuation, small kana and the prolonged sound mark never start a
// line, whatever script the text before them is in: "환영합니다!" keeps its
// "!", "見つからない。" its "。".
bool NoBreakBefore(uint32_t c) {
  static constexpr std::u32string_view kClosing =
      U"!),.:;?]}、。，．：；！？）］｝」』】〕〉》〙〗ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・"
      U"\u2019\u201D\u2026";
  return kClosing.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// Opening brackets never end a line.
bool NoBreakAfter(uint32_t c) {
  static constexpr std::u32string_view kOpening = U"([{（［｛「『【〔〈《〘〖\u2018\u201C";
  return kOpening.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// Stores where each character's pen starts: advances 5, 7 and 6 give x of 0, 5 and 12 and a width
// of 18.
void Measure(TextLine& line, const Font& font, float size, bool bold) {
  line.x.resize(line.chars.size());
  float pen = 0;
  for (size_t i = 0; i < line.chars.size(); ++i) {
    line.x[i] = pen;
    pen += font.Advance(line.chars[i], size, bold);
  }
  line.width = pen;
}

}  // namespace

// A named font that fails to load falls back to the default one. Callers still check the result
// for null.
std::shared_ptr<Font> Text::ResolveFont() const {
  if (!font.empty())
    if (auto f = Font::Load(font)) return f;
  return Font::Default();
}

float Text::lineHeight() const {
  auto f = ResolveFont();
  return f ? f->LineHeight(static_cast<float>(usedFontSize())) * lineSpacing : 0;
}

Vec2 Text::RectSize() const {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return Vec2(0);
  const UIRect r = rt->rect();
  return Vec2(r.width, r.height);
}

// Tries a size on a local line list, so the cached layout is left alone. A size fails when a word
// had to be cut, the lines are too tall together, or one line is too wide; without wrapping, the
// last test is what limits long lines.
bool Text::FitsAt(int size, float width, float height, const Font& face) const {
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
  std::vector<TextLine> lines;
  bool brokeWord = false;
  LayOut(wrap ? width : 0, static_cast<float>(size), face, lines, &brokeWord);
  if (brokeWord) return false;
  // Half a unit of slack: a text measured exactly as wide as its box fits.
  constexpr float kSlack = 0.5f;
  const float lh = face.LineHeight(static_cast<float>(size)) * lineSpacing;
  if (static_cast<float>(lines.size()) * lh > height + kSlack) return false;
  for (const TextLine& line : lines)
    if (line.width > width + kSlack) return false;
  return true;
}

int Text::usedFontSize() const {
  if (!resizeTextForBestFit || text.empty()) return fontSize;
  auto f = ResolveFont();
  const Vec2 rect = RectSize();
  if (!f || rect.x <= 0 || rect.y <= 0) return fontSize;
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  Fitted& c = _fitted;
  // Each value that can change the answer is compared here; a new input to FitsAt must join this
  // key and Fitted, or a stale size is returned.
  if (c.valid && c.face == f.get() && c.rect == rect && c.fontSize == fontSize && c.minSize == resizeTextMinSize &&
      c.bold == bold() && c.wrap == wrap && c.lineSpacing == lineSpacing && c.text == text)
    return c.size;
  // A minimum above fontSize is lowered to it, so best fit only ever shrinks text.
  const int low = std::min(resizeTextMinSize, fontSize);
  int size = fontSize;
  if (!FitsAt(fontSize, rect.x, rect.y, *f)) {
    // The largest size that fits; fitting only gets easier as the size drops.
    int lo = low, hi = fontSize - 1;
    size = low;
    // Binary search. With bounds 10 and 39 and 30 the largest size that fits, it tries 24, 32, 28,
    // 30 and 31 and keeps 30. If none fits, the lower bound set above stands and the text still
    // overflows.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (FitsAt(mid, rect.x, rect.y, *f)) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  c = Fitted{true, text, f.get(), rect, fontSize, resizeTextMinSize, bold(), wrap, lineSpacing, size};
  return size;
}

bool Text::Overflows() const {
  if (text.empty()) return false;
  auto f = ResolveFont();
  const Vec2 rect = RectSize();
  return f && !FitsAt(usedFontSize(), rect.x, rect.y, *f);
}

// The returned reference points into the single cache entry, so a later call with other inputs
// overwrites those lines.
const std::vector<TextLine>& Text::CachedLayout(float width) const {
  static const std::vector<TextLine> kNone;
  auto f = ResolveFont();
  if (!f) return kNone;
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
  const int size = usedFontSize();
  LaidOut& c = _laidOut;
  // Width counts only when wrapping. Line spacing is absent because LayOut does not use it.
  if (c.valid && c.face == f.get() && c.fontSize == size && c.bold == bold() && c.wrap == wrap &&
      (!wrap || c.width == width) && c.text == text)
    return c.lines;
  c.valid = true;
  c.text = text;
  c.face = f.get();
  c.width = width;
  c.fontSize = size;
  c.bold = bold();
  c.wrap = wrap;
  LayOut(wrap ? width : 0, static_cast<float>(size), *f, c.lines);
  return c.lines;
}

// Greedy line breaking; a width of 0 turns wrapping off, and empty text still yields one empty
// line. `lines` may hold old content: only the first `count` entries are current until the final
// resize.
void Text::LayOut(float width, float size, const Font& face, std::vector<TextLine>& lines, bool* brokeWord) const {
  if (brokeWord) *brokeWord = false;
  // Lines are emptied rather than dropped, so their storage is used again.
  size_t count = 1;
  auto newLine = [&]() -> TextLine& {
    if (lines.size() < count + 1) lines.emplace_back();
    TextLine& line = lines[count++];
    line.chars.clear();
    return line;
  };
  if (lines.empty()) lines.emplace_back();
  lines[0].chars.clear();
  const bool wrap = width > 0;
  const bool b = bold();
  float pen = 0;
  int lastBreak = -1;  // break allowed after this index of the current line
  int breakBeforeSpace = -1;  // lastBreak as it was before the last space
  for (uint32_t c : DecodeUtf8(text)) {
    // Skipped so that a carriage return plus newline breaks the line once.
    if (c == '\r') continue;
    if (c == '\n') {
      newLine();
      pen = 0;
      lastBreak = breakBeforeSpace = -1;
      continue;
    }
    TextLine* line = &lines[count - 1];
    float adv = face.Advance(c, size, b);
    if (!line->chars.empty()) {
      const uint32_t before = line->chars.back();
      // In "foo bar !" the mark moves lastBreak from index 7 back to 3, so "bar !" wraps as a
      // whole.
      if (NoBreakBefore(c)) {
        // "Bon retour !": the space before the mark is no place to break either.
        if (before == ' ' && lastBreak == static_cast<int>(line->chars.size()) - 1) lastBreak = breakBeforeSpace;
      } else if ((IsCjk(c) || IsCjk(before)) && !NoBreakAfter(before)) {
        // The previous character stays on this line and c may start the next.
        lastBreak = static_cast<int>(line->chars.size()) - 1;
      }
    }
    // Spaces may hang past the edge, and the first character of a line is accepted even when it is
    // too wide, so each line makes progress.
    if (wrap && !line->chars.empty() && c != ' ' && pen + adv > width + 1e-3f) {
      TextLine& next = newLine();
      line = &lines[count - 2];  // newLine may have moved the lines
      if (lastBreak >= 0) {
        // With advances of 10 and width 60, "ab cdefg" overflows at f: "cde" moves down, the old
        // line is trimmed to "ab", and the pen restarts at 30. Without a break point nothing moves
        // and the cut falls right before c.
        next.chars.assign(line->chars.begin() + lastBreak + 1, line->chars.end());
        line->chars.resize(lastBreak + 1);
      } else if (brokeWord && !IsCjk(c)) {
        *brokeWord = true;
      }
      while (!line->chars.empty() && line->chars.back() == ' ') line->chars.pop_back();
      line = &next;
      pen = 0;
      for (uint32_t k : line->chars) pen += face.Advance(k, size, b);
      // Both indices refer to the line just closed.
      lastBreak = breakBeforeSpace = -1;
    }
    line->chars.push_back(c);
    pen += adv;
    if (c == ' ') {
      // Kept so that a closing mark after this space can undo the break.
      breakBeforeSpace = lastBreak;
      lastBreak = static_cast<int>(line->chars.size()) - 1;
    }
  }
  // Drops lines left from an earlier, longer layout. Measuring waits until now because wrapping
  // moves characters and trims spaces.
  lines.resize(count);
  for (auto& line : lines) Measure(line, face, size, b);
}

float Text::preferredHeight() const {
  auto* rt = GetComponent<RectTransform>();
  float width = rt ? rt->rect().width : 0;
  if (text.empty()) return 0;
  return static_cast<float>(CachedLayout(width).size()) * lineHeight();
}

// Width 0 disables wrapping, so only newlines in the text split it.
float Text::preferredWidth() const {
  float w = 0;
  for (const auto& line : CachedLayout(0)) w = std::max(w, line.width);
  return w;
}

void Text::BuildMesh(UIMesh& mesh, const UIRect& rect, float pixelsPerUnit) const {
  auto f = ResolveFont();
  if (!f || text.empty()) return;
  // The reference stays good below, since usedFontSize and lineHeight do not touch the layout
  // cache.
  const std::vector<TextLine>& lines = CachedLayout(rect.width);
  const float size = static_cast<float>(usedFontSize());
  const float lh = lineHeight();
  int a = static_cast<int>(alignment);
  int col = a % 3, row = a / 3;
  size_t shown = lines.size();
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    // Only whole lines are shown: height 50 with line height 20 gives 2. The small term keeps a
    // quotient just under a whole number from losing a line.
    size_t fit = lh > 0 ? static_cast<size_t>(std::floor(rect.height / lh + 1e-3f)) : lines.size();
    shown = std::min(shown, fit);
  }
  float blockHeight = static_cast<float>(shown) * lh;
  // Y points up. For a rectangle from 0 to 100 and a block of 40, top is 100, 70 or 40 for the
  // upper, middle and lower rows.
  float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + blockHeight) / 2 : rect.y + blockHeight;
  // Glyphs are rasterised at the size they cover on screen, then placed in canvas units.
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  // Glyph metrics come back in these pixels and are divided by ppu: size 14 at 1.5 is rasterised
  // at 21, and a bitmap 12 wide covers 8 units.
  int px = static_cast<int>(std::lround(size * ppu));
  float ascent = f->Ascent(size), descent = f->Descent(size);
  // Spare line height is split evenly above and below; tight spacing makes it negative and lines
  // overlap.
  float gap = (lh - (ascent + descent)) / 2;
  for (size_t li = 0; li < shown; ++li) {
    const TextLine& line = lines[li];
    float x0 = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - line.width) / 2 : rect.x + rect.width - line.width;
    float baseline = top - static_cast<float>(li) * lh - gap - ascent;
    for (size_t i = 0; i < line.chars.size(); ++i) {
      const Font::Glyph& g = f->Rasterize(line.chars[i], px, bold());
      // The gap remains, as line.x already counts this character's advance.
      if (!g.texture) continue;
      Vec2 min(x0 + line.x[i] + g.left / ppu, baseline + (g.top - g.height) / ppu);
      Vec2 max = min + Vec2(g.width, g.height) / ppu;
      UIMeshPart& part = mesh.Part(g.texture);
      UIMesh::AddQuad(part, min, max, {g.uv.x, g.uv.y}, {g.uv.x + g.uv.width, g.uv.y + g.uv.height}, color);
      // Tags the six vertices AddQuad just appended; this count must match what it adds.
      for (size_t k = part.vertices.size() - 6; k < part.vertices.size(); ++k) {
        part.vertices[k].line = static_cast<int>(li);
        part.vertices[k].column = static_cast<int>(i);
        part.vertices[k].lineLength = static_cast<int>(line.chars.size());
      }
    }
  }
}

}  // namespace tiptoe
