#pragma once
// A label: UTF-8 text laid out in the rectangle with the font at `fontSize`
// canvas units, wrapped at spaces and between CJK characters when it is wider
// than the rectangle (unless the horizontal overflow is Overflow), broken at
// '\n', aligned by `alignment`, in `color`; bold through the font style.
//
// Best fit: with `resizeTextForBestFit` set, a text that would not fit its
// rectangle at `fontSize` is drawn at the largest whole size down to
// `resizeTextMinSize` at which it does (wrapped lines inside the height, no
// line wider than the width, no word cut in two); below that it stays at the
// minimum and overflows, which `Overflows()` reports. `fontSize` is the size it keeps
// whenever it fits.
//
// Template fields: "text", "font" (resource path; empty: the default face),
// "fontSize", "fontStyle" ("Normal"/"Bold"/"Italic"/"BoldAndItalic"; italic
// is drawn upright), "alignment" ("UpperLeft".."LowerRight"), "lineSpacing",
// "horizontalOverflow" ("Wrap"/"Overflow"), "verticalOverflow"
// ("Truncate"/"Overflow"), "resizeTextForBestFit", "resizeTextMinSize",
// "color", "raycastTarget".
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace tiptoe {

class Font;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

/// A text broken into lines: code points with their pen x, per line.
struct TextLine {
  std::vector<uint32_t> chars;
  std::vector<float> x;  ///< pen position of each character from the line start
  float width = 0;
};

class Text : public Graphic {
  TIPTOE_COMPONENT(Text)

 public:
  std::string text;
  std::string font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;

  /// True for the bold styles.
  bool bold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic; }
  /// The face used (the default one when `font` is empty or unreadable).
  std::shared_ptr<Font> ResolveFont() const;
  /// Lines for a rectangle `width` units wide (no wrapping when width <= 0 or overflow).
  std::vector<TextLine> Layout(float width) const { return CachedLayout(width); }
  /// The same lines, kept until the text, its font, size, style or the width change.
  const std::vector<TextLine>& CachedLayout(float width) const;
  /// The size the text is drawn at: `fontSize`, or under best fit the size that fits its rectangle.
  int usedFontSize() const;
  /// True when the text, at the size it is drawn at, does not fit its rectangle
  /// (more lines than its height holds, or a line wider than its width).
  bool Overflows() const;
  /// Baseline-to-baseline distance in canvas units at the size used; 0 without a font.
  float lineHeight() const;
  /// Height of all lines wrapped to the current rectangle width, in canvas units.
  float preferredHeight() const;
  /// Width of the longest line when nothing is wrapped.
  float preferredWidth() const;

 protected:
  void BuildMesh(UIMesh& mesh, const UIRect& rect, float pixelsPerUnit) const override;

 private:
  /// `brokeWord`, when given, tells whether a word had to be cut across lines for want of a break.
  void LayOut(float width, float size, const Font& face, std::vector<TextLine>& lines, bool* brokeWord = nullptr) const;
  /// Whether the text laid out at `size` fits a `width` x `height` rectangle.
  bool FitsAt(int size, float width, float height, const Font& face) const;
  /// The rectangle's size (0 x 0 without a RectTransform).
  Vec2 RectSize() const;

  // Labels are drawn every frame and seldom change: the last layout and what it was made from.
  struct LaidOut {
    bool valid = false;
    std::string text;
    const Font* face = nullptr;
    float width = 0;
    int fontSize = 0;
    bool bold = false;
    bool wrap = false;
    std::vector<TextLine> lines;
  };
  mutable LaidOut _laidOut;
  // The best-fit size and what it was found for.
  struct Fitted {
    bool valid = false;
    std::string text;
    const Font* face = nullptr;
    Vec2 rect{0};
    int fontSize = 0, minSize = 0;
    bool bold = false, wrap = false;
    float lineSpacing = 1;
    int size = 0;
  };
  mutable Fitted _fitted;
};

}  // namespace tiptoe
