// Text layout and glyphs through FreeType, and image fills.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {

// Each label gets its own canvas, so labels made in one test do not share a parent. Tests rely on
// the font size of 40 and the box height of 100 set here. The width only sizes the box; Layout
// takes its width as a separate argument.
class TextTest : public EngineFixture {
 protected:
  Text* Label(const char* text, float width) {
    RectTransform* rt = MakeRect("Label", MakeCanvas(), {0, 0}, {width, 100});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = 40;
    return t;
  }
};

TEST_F(TextTest, TheDefaultFontCoversEveryScriptTheGameShows) {
  auto font = Font::Default();
  ASSERT_NE(font, nullptr);
  // Latin, simplified and traditional Chinese, kana and hangul.
  for (uint32_t c : DecodeUtf8("Aé点擊タップ스킨")) EXPECT_TRUE(font->HasGlyph(c)) << std::hex << c;
  // Having a glyph is not enough: drawing it must also give a bitmap of real size, not an empty
  // one.
  const Font::Glyph& g = font->Rasterize(DecodeUtf8("스")[0], 48, false);
  ASSERT_NE(g.texture, nullptr);
  EXPECT_GT(g.width, 10);
  EXPECT_GT(g.height, 10);
}

TEST_F(TextTest, LinesWrapAtSpacesAndBetweenCjkCharacters) {
  Text* latin = Label("one two three four five six", 250);
  auto lines = latin->Layout(250);
  ASSERT_GT(lines.size(), 1u);
  for (const auto& line : lines) {
    EXPECT_LE(line.width, 250 + 1e-3f);
    // The space at a break belongs to neither line, so it must not count towards a width or shift
    // a line's start.
    EXPECT_NE(line.chars.front(), ' ');
    EXPECT_NE(line.chars.back(), ' ');
  }
  Text* cjk = Label("点击任意位置开始点击任意位置开始", 250);
  auto cjkLines = cjk->Layout(250);
  EXPECT_GT(cjkLines.size(), 1u) << "CJK text wraps without spaces";
  EXPECT_EQ(Label("a\nb\nc", 1000)->Layout(1000).size(), 3u);
}

TEST_F(TextTest, KoreanBreaksOnlyAtSpacesAndClosingMarksNeverStartALine) {
  // At every width from narrow to wide, as a box of any form may be.
  struct Case {
    const char* text;
    bool spaced;  // words are separated by spaces, so every break falls at one
  } cases[] = {{"다시 오신 것을 환영합니다!", true},
               {"더 많은 스토리가 곧 나옵니다", true},
               {"Bon retour ! Vous avez été repéré !", true},
               {"透明になって警備員に見つからない。", false},
               {"「新しい」ストーリーは、近日公開！", false}};
  const std::u32string closing = U"!。、！？」", opening = U"「";
  for (const Case& c : cases) {
    // The widest unit that cannot break: a word with the mark after it ("retour !").
    std::vector<std::string> units;
    // The space appended to the text flushes the last word. A lone "!" joins the unit before it,
    // so "Bon retour ! Vous" gives "Bon", "retour !" and "Vous".
    for (std::string word; const char ch : std::string(c.text) + " ") {
      if (ch != ' ') {
        word += ch;
      } else if (word == "!" && !units.empty()) {
        units.back() += " !", word.clear();
      } else {
        units.push_back(word), word.clear();
      }
    }
    float widest = 0;
    if (c.spaced)
      for (const std::string& unit : units) widest = std::max(widest, Label(unit.c_str(), 2000)->preferredWidth());
    // Starts where the widest unit just fits, as a narrower box could not hold it unbroken. Texts
    // without spaces leave widest at 0 and start at 80. A unit wider than 700 would skip the loop
    // altogether.
    for (float width = std::max(widest, 80.0f); width <= 700; width += 10) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(width));
      auto lines = Label(c.text, width)->Layout(width);
      std::u32string joined;
      for (size_t i = 0; i < lines.size(); ++i) {
        const auto& chars = lines[i].chars;
        ASSERT_FALSE(chars.empty());
        // The first line is exempt because the text's own start is not a break; the last line is
        // exempt below for the same reason.
        if (i > 0) {
          EXPECT_EQ(closing.find(chars.front()), std::u32string::npos) << "a closing mark starts a line";
        }
        if (i + 1 < lines.size()) {
          EXPECT_EQ(opening.find(chars.back()), std::u32string::npos) << "a line ends on an opening bracket";
        }
        // A break swallows one space, so it is put back here. A break inside a word would then add
        // a space the original lacks, and the comparison below fails.
        if (i > 0 && c.spaced) joined += U' ';
        joined.append(chars.begin(), chars.end());
      }
      std::u32string original;
      for (uint32_t ch : DecodeUtf8(c.text)) original += static_cast<char32_t>(ch);
      EXPECT_TRUE(joined == original) << "a break fell inside a word, or a character was lost";
    }
  }
}

TEST_F(TextTest, BestFitShrinksOnlyATextThatWouldOverflowItsBox) {
  // The box is 100 units tall: at 40 two lines fit, three do not.
  struct Case {
    const char* text;
    float width;
    bool shrinks;
  } cases[] = {{"Skins", 400, false},
               {"Geschichten", 120, true},             // one word wider than the box
               {"one two three four five six seven", 300, true},  // too many lines
               {"点击任意位置开始点击任意位置开始点击任意位置开始", 300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* t = Label(c.text, c.width);
    // Confirms the table first: at the full size of 40, exactly the texts marked as shrinking
    // overflow.
    EXPECT_TRUE(t->Overflows() == c.shrinks) << "without best fit";
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 12;
    EXPECT_EQ(t->usedFontSize() < 40, c.shrinks);
    EXPECT_FALSE(t->Overflows());
    if (c.shrinks) {
      // Read before the minimum changes, since the used size depends on it. If 30 was chosen, a
      // minimum of 31 must overflow.
      const int fitted = t->usedFontSize();
      t->resizeTextMinSize = fitted + 1;  // one size larger must not fit, or the search stopped short
      EXPECT_TRUE(t->Overflows());
    }
  }
  // The word cannot fit 20 units even at the minimum size, so the minimum wins and the overflow
  // stays.
  Text* hopeless = Label("Geschichten", 20);
  hopeless->resizeTextForBestFit = true;
  hopeless->resizeTextMinSize = 20;
  EXPECT_EQ(hopeless->usedFontSize(), 20) << "never below the minimum";
  EXPECT_TRUE(hopeless->Overflows());
}

TEST_F(TextTest, PreferredHeightCountsTheWrappedLines) {
  Text* one = Label("short", 600);
  Text* many = Label("a text long enough to need several lines at this width", 300);
  EXPECT_NEAR(one->preferredHeight(), one->lineHeight(), 1e-3f);
  // Layout gets the same 300 as the label's box, so both sides count the same lines.
  EXPECT_NEAR(many->preferredHeight(), many->lineHeight() * many->Layout(300).size(), 1e-3f);
  EXPECT_GT(many->Layout(300).size(), 2u);
  Text* bold = Label("short", 600);
  bold->fontStyle = FontStyle::Bold;
  EXPECT_GT(bold->preferredWidth(), one->preferredWidth());
}

TEST_F(TextTest, RadialFillCoversItsShareOfTheRectangle) {
  RectTransform* rt = MakeRect("Fill", MakeCanvas(), {0, 0}, {200, 100});
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial360;
  for (float amount : {0.1f, 0.25f, 0.6f, 0.9f}) {
    image->fillAmount = amount;
    // A new mesh for each amount, so the area sums one fill only.
    UIMesh mesh;
    image->Rebuild(mesh, rt->rect(), 1);
    float area = 0;
    for (const auto& part : mesh.parts)
      for (size_t i = 0; i + 2 < part.vertices.size(); i += 3) {
        Vec2 a = part.vertices[i].position, b = part.vertices[i + 1].position, c = part.vertices[i + 2].position;
        // Half the cross product of two edges is the triangle's area; the absolute value makes
        // winding order irrelevant. Overlapping triangles count twice, which the upper bound can
        // catch.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      }
    // Clockwise from the bottom, a quarter turn ends at the left side's middle: a quarter of the area.
    if (amount == 0.25f) {
      // The bottom-left quadrant is 100 by 50, or 5000 of the 20000 square units. The other
      // amounts are only checked against the bounds below.
      EXPECT_NEAR(area, 200 * 100 / 4.f, 1) << "a quarter from the bottom reaches the left side's middle";
    }
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 200 * 100 + 1e-2f);
  }
}

// Labels keep their last layout between frames; every input must still reach it.
TEST_F(TextTest, AKeptLayoutFollowsEveryChangeOfText) {
  auto same = [](const std::vector<TextLine>& a, const std::vector<TextLine>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].chars != b[i].chars || std::abs(a[i].width - b[i].width) > 1e-3f) return false;
    return true;
  };
  struct Change {
    const char* what;
    void (*apply)(Text&);
    float width;
  };
  // The changes pile up on one label: "bold" still has the text and size 60 of the step before.
  // "narrower" alters no field, so only the width passed to Layout can trigger a new layout.
  const Change changes[] = {
      {"longer text", [](Text& t) { t.text = "one two three four five six seven"; }, 250},
      {"shorter text", [](Text& t) { t.text = "one"; }, 250},
      {"line breaks", [](Text& t) { t.text = "a\nbb\nccc"; }, 250},
      {"font size", [](Text& t) { t.text = "one two three four"; t.fontSize = 60; }, 250},
      {"bold", [](Text& t) { t.fontStyle = FontStyle::Bold; }, 250},
      {"narrower", [](Text&) {}, 120},
      {"no wrapping", [](Text& t) { t.horizontalOverflow = HorizontalWrapMode::Overflow; }, 120},
  };
  Text* kept = Label("one two three four five six", 250);
  // Fills the kept layout, so that the first change already meets an outdated one.
  kept->Layout(250);
  for (const Change& c : changes) {
    c.apply(*kept);
    // A label that has never been laid out serves as the reference. Every field a change touches
    // must be copied here, or the two would differ for the wrong reason.
    Text* fresh = Label("", 250);
    fresh->text = kept->text;
    fresh->fontSize = kept->fontSize;
    fresh->fontStyle = kept->fontStyle;
    fresh->horizontalOverflow = kept->horizontalOverflow;
    EXPECT_TRUE(same(kept->Layout(c.width), fresh->Layout(c.width))) << c.what;
  }
}

TEST_F(TextTest, AMeshUsedAgainHoldsOnlyTheLastGraphic) {
  RectTransform* plateRect = MakeRect("Plate", MakeCanvas(), {0, 0}, {100, 100});
  auto* plate = plateRect->gameObject()->AddComponent<Image>();
  Text* label = Label("glyphs", 400);
  UIMesh mesh;
  label->Rebuild(mesh, {0, 0, 400, 100}, 1);
  ASSERT_FALSE(mesh.parts.empty());
  ASSERT_NE(mesh.parts[0].texture, nullptr) << "glyphs come from an atlas";
  plate->Rebuild(mesh, plateRect->rect(), 1);
  // Rebuild must replace the mesh's contents, not append to them.
  ASSERT_EQ(mesh.parts.size(), 1u);
  EXPECT_EQ(mesh.parts[0].texture, nullptr) << "a plain image, not the glyph atlas of the text before";
  EXPECT_EQ(mesh.parts[0].vertices.size(), 6u);
  label->Rebuild(mesh, {0, 0, 400, 100}, 1);
  // Six letters at two triangles each make 36 vertices; a leftover plate would make 42.
  EXPECT_EQ(mesh.VertexCount(), 6u * 6u) << "six glyph quads, nothing left of the plate";
}

TEST_F(TextTest, SlicedImageKeepsItsCornersAndShrinksThemInASmallRectangle) {
  RectTransform* rt = MakeRect("Sliced", MakeCanvas(), {0, 0}, {300, 100});
  auto* image = rt->gameObject()->AddComponent<Image>();
  const std::vector<uint8_t> white(64 * 64 * 4, 255);
  image->SetTexture(Texture::Create(64, 64, TextureFormat::Rgba8, white, "white"));
  image->type = ImageType::Sliced;
  image->sliceBorder = 16;
  image->sliceScale = 2;  // a 32-unit corner
  struct Case {
    Vec2 size;
    float corner;
  };
  // At height 100 two 32-unit corners take 64 and fit. At height 40 they do not, so each shrinks
  // to 40 / 2 = 20. The test measures along x, so the corner must shrink in width as well, though
  // 300 leaves room.
  for (const Case& c : {Case{{300, 100}, 32}, Case{{300, 40}, 20}}) {
    rt->sizeDelta = c.size;
    UIMesh mesh;
    image->Rebuild(mesh, rt->rect(), 1);
    // Three columns by three rows of quads, six vertices each.
    ASSERT_EQ(mesh.VertexCount(), 9u * 6u);
    const auto& v = mesh.parts[0].vertices;
    const UIRect r = rt->rect();
    float minX = 1e9f, cornerEnd = 1e9f, maxU = 0;
    for (size_t i = 0; i < 6; ++i) {  // the first quad: the bottom-left corner
      minX = std::min(minX, v[i].position.x);
      maxU = std::max(maxU, v[i].uv.x);
    }
    // A second pass, because minX is final only after the first. The smallest x beyond it is the
    // quad's right edge.
    for (size_t i = 0; i < 6; ++i)
      if (v[i].position.x > minX) cornerEnd = std::min(cornerEnd, v[i].position.x);
    EXPECT_NEAR(minX, r.x, 1e-3f);
    EXPECT_NEAR(cornerEnd - minX, c.corner, 1e-3f) << c.size.y;
    // 16 of 64 texels is 0.25 in both cases: a shrunken corner scales the border down and does not
    // crop it.
    EXPECT_NEAR(maxU, 16.f / 64.f, 1e-5f) << "the corner shows the picture's whole border";
  }
}

}  // namespace tiptoe::test
