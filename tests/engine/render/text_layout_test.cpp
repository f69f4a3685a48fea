/*
 * Lays out text with one shared font and checks the lines, glyph quads and sizes that come back.
 * Expected positions are derived from the font's own metrics, scaled by the requested size over
 * its base size, so few pixel values are fixed. Rejoin turns a result back into text to show where
 * breaks fell and that no characters were lost. UTF-8 decoding is tested first, on well-formed and
 * broken input; the rest covers measuring, wrapping, alignment, atlas coordinates, automatic
 * sizing and rejected settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace {

using eng::LayoutText;
using eng::ScreenRect;
using eng::TextAlign;
using eng::TextLayoutResult;
using eng::TextSettings;
using eng::TextVerticalAlign;

// Loaded on the first call and shared by the tests after it, so a test must not count on a font
// nobody has used yet.
eng::Font& DejaVu() {
  static const std::shared_ptr<eng::Font> font = [] {
    auto r = eng::Font::Load();
    EXPECT_TRUE(r) << r.Error;
    return r.Value;
  }();
  return *font;
}

// Words are parted by single spaces with no newline, which is what lets Rejoin with " " give back
// the exact text.
constexpr std::string_view kSentence =
    "Merge two equal crates to break the blocks around them and win the level before the moves run out";

// The lines' text joined by single spaces.
std::string Rejoin(std::string_view text, const TextLayoutResult& r, const char* glue) {
  std::string out;
  for (const eng::TextLine& l : r.Lines) {
    // Glue goes in only once there is some output, so empty lines in the middle or at the end show
    // up ("one||three|"), while an empty first line would not.
    if (!out.empty()) out += glue;
    out += text.substr(l.Begin, l.End - l.Begin);
  }
  return out;
}

TEST(Utf8, DecodesCharactersAndReadsBadBytesAsReplacement) {
  constexpr char32_t R = eng::kReplacementCharacter;
  struct Case {
    std::string_view in;
    std::u32string out;
  };
  // In broken input each bad byte gives its own replacement and decoding resumes at the very next
  // byte, so a valid character after it survives: "\xE2\x86z" yields two replacements and then z.
  // An overlong or out-of-range sequence is likewise replaced byte by byte, not as one unit.
  const Case cases[] = {
      {"Lv 12", U"Lv 12"},
      {"3\xC3\x97", U"3\u00D7"},            // two bytes
      {"\xE2\x86\x92!", U"\u2192!"},        // three
      {"\xF0\x9F\x98\x80", U"\U0001F600"},  // four
      {"a\xFF"
       "b",
       {U'a', R, U'b'}},                   // never a lead byte
      {"\x80z", {R, U'z'}},                // stray continuation
      {"\xC3", {R}},                       // cut short at the end
      {"\xE2\x86z", {R, R, U'z'}},         // cut short by a plain byte
      {"\xC0\xAF", {R, R}},                // overlong '/'
      {"\xED\xA0\x80", {R, R, R}},         // a surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(eng::DecodeUtf8(c.in), c.out) << c.in;
}

TEST(TextLayout, MeasureScalesWithSize) {
  eng::Font& font = DejaVu();
  const eng::Vec2 small = eng::MeasureText(font, "Mergekeep", 20.f);
  const eng::Vec2 big = eng::MeasureText(font, "Mergekeep", 40.f);
  EXPECT_GT(small.x, 60.f);
  EXPECT_NEAR(big.x / small.x, 2.f, 0.01f);
  EXPECT_NEAR(big.y / small.y, 2.f, 0.01f);
  // A single line is as tall as ascent to descent; LineHeight comes in only between baselines.
  EXPECT_NEAR(small.y, (font.Ascent() - font.Descent()) * 20.f / font.BaseSize(), 1e-3f);
  // Empty text has no height either, not the height of one blank line.
  EXPECT_EQ(eng::MeasureText(font, "", 40.f), eng::Vec2(0.f));
  EXPECT_EQ(eng::MeasureText(font, "Mergekeep ", 40.f), big) << "trailing spaces take no width";
  EXPECT_LT(eng::MeasureText(font, "AV", 40.f).x,
            eng::MeasureText(font, "A", 40.f).x + eng::MeasureText(font, "V", 40.f).x)
      << "kerning pulls the pair together";
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
  eng::Font& font = DejaVu();
  const ScreenRect box{10, 20, 220, 400};
  const TextLayoutResult r = LayoutText(font, kSentence, box, {.Size = 24.f});
  ASSERT_GE(r.Lines.size(), 4u);
  EXPECT_EQ(Rejoin(kSentence, r, " "), kSentence) << "breaks fall only on spaces, nothing lost";
  float widest = 0.f;
  for (const eng::TextLine& l : r.Lines) {
    EXPECT_LE(l.Width, box.Width);
    EXPECT_EQ(l.X, box.X);
    widest = std::max(widest, l.Width);
  }
  // The reported width is that of the widest line, not of the box.
  EXPECT_EQ(r.Size.x, widest);
  EXPECT_GT(widest, box.Width * 0.7f) << "greedy lines fill the box";
  for (const eng::GlyphQuad& q : r.Quads) {
    // One pixel of slack, because a glyph's ink can reach slightly past its pen position or
    // advance while the line's width still fits.
    EXPECT_GE(q.Rect.X, box.X - 1.f);
    EXPECT_LE(q.Rect.Right(), box.Right() + 1.f);
  }
  // Each line would have taken its next word had it fit.
  for (std::size_t n = 0; n + 1 < r.Lines.size(); ++n) {
    const std::string_view next = kSentence.substr(r.Lines[n + 1].Begin);
    // Rebuilds the line with the first word of the next one added. On the last word find returns
    // npos and substr takes all that is left.
    const std::string longer =
        std::string(kSentence.substr(r.Lines[n].Begin, r.Lines[n].End - r.Lines[n].Begin)) + " " +
        std::string(next.substr(0, next.find(' ')));
    EXPECT_GT(eng::MeasureText(font, longer, 24.f).x, box.Width) << longer;
  }
  // Measuring with a maximum width must wrap exactly as the layout does, so the sizes are compared
  // without tolerance.
  EXPECT_EQ(eng::MeasureText(font, kSentence, 24.f, box.Width), r.Size);
  EXPECT_TRUE(r.Fits);
}

TEST(TextLayout, AWordWiderThanTheBoxBreaksByLetters) {
  eng::Font& font = DejaVu();
  constexpr std::string_view word = "Supercalifragilistic";
  const TextLayoutResult r =
      LayoutText(font, std::string("Go ") + std::string(word), {0, 0, 70, 500}, {.Size = 24.f});
  ASSERT_GE(r.Lines.size(), 4u);
  // The space at the break belongs to no line, so joining with nothing gives "Go" followed
  // directly by the word. Had the long word started on the first line, the space would still be
  // there.
  EXPECT_EQ(Rejoin(std::string("Go ") + std::string(word), r, ""), "Go" + std::string(word))
      << "the short word keeps its own line, the long one is cut between letters";
  for (const eng::TextLine& l : r.Lines) EXPECT_LE(l.Width, 70.f);

  const TextLayoutResult narrow = LayoutText(font, "WW", {0, 0, 1, 500}, {.Size = 24.f});
  // At least one letter has to go on a line even when it does not fit, or wrapping could never
  // move forward.
  EXPECT_EQ(narrow.Lines.size(), 2u) << "a box narrower than a letter still takes one per line";
  EXPECT_FALSE(narrow.Fits);
}

TEST(TextLayout, NewlinesAndLineSpacingSetTheBaselines) {
  eng::Font& font = DejaVu();
  const float scale = 30.f / font.BaseSize();
  for (float spacing : {1.f, 1.5f}) {
    SCOPED_TRACE(spacing);
    constexpr std::string_view text = "one\n\nthree\n";
    const TextLayoutResult r =
        LayoutText(font, text, {0, 100, 500, 500}, {.Size = 30.f, .LineSpacing = spacing});
    // The blank line in the middle counts, and the final newline opens a fourth, empty line.
    ASSERT_EQ(r.Lines.size(), 4u);
    EXPECT_EQ(Rejoin(text, r, "|"), "one||three|");
    const float pitch = font.LineHeight() * scale * spacing;
    EXPECT_NEAR(r.Lines[0].Baseline, 100.f + font.Ascent() * scale, 1e-3f);
    for (int n = 1; n < 4; ++n) EXPECT_NEAR(r.Lines[n].Baseline - r.Lines[n - 1].Baseline, pitch, 1e-3f);
    // Four lines have three gaps. Spacing stretches only those gaps, so the first baseline and the
    // height of a line itself do not change with it.
    EXPECT_NEAR(r.Size.y, 3 * pitch + (font.Ascent() - font.Descent()) * scale, 1e-3f);
    EXPECT_EQ(r.Lines[1].Width, 0.f);
    EXPECT_EQ(r.Quads.size(), 8u);
    EXPECT_EQ(r.Quads.back().Line, 2);
  }
  const TextLayoutResult nowrap =
      LayoutText(font, kSentence, {0, 0, 100, 100}, {.Size = 20.f, .Wrap = false});
  EXPECT_EQ(nowrap.Lines.size(), 1u);
  EXPECT_FALSE(nowrap.Fits);
}

TEST(TextLayout, AlignmentPlacesLinesAndBlock) {
  eng::Font& font = DejaVu();
  const ScreenRect box{100, 50, 400, 300};
  struct Case {
    TextAlign h;
    TextVerticalAlign v;
  };
  // Each horizontal and each vertical setting appears once, paired up, rather than in all nine
  // combinations.
  for (const Case c :
       {Case{TextAlign::Left, TextVerticalAlign::Top}, Case{TextAlign::Center, TextVerticalAlign::Middle},
        Case{TextAlign::Right, TextVerticalAlign::Bottom}}) {
    SCOPED_TRACE(static_cast<int>(c.h));
    const TextLayoutResult r =
        LayoutText(font, "Level 12\n%45 \u00D7 2", box, {.Size = 40.f, .Align = c.h, .VerticalAlign = c.v});
    ASSERT_EQ(r.Lines.size(), 2u);
    // Lines of equal width could not show whether each is aligned by itself or the block is moved
    // as a whole.
    ASSERT_NE(r.Lines[0].Width, r.Lines[1].Width);
    for (const eng::TextLine& l : r.Lines) {
      switch (c.h) {
        case TextAlign::Left:
          EXPECT_FLOAT_EQ(l.X, box.X);
          break;
        case TextAlign::Center:
          EXPECT_FLOAT_EQ(l.X + l.Width / 2, box.X + box.Width / 2);
          break;
        case TextAlign::Right:
          EXPECT_FLOAT_EQ(l.X + l.Width, box.Right());
          break;
      }
    }
    // Works back from the first baseline to the top edge of the block, which the layout does not
    // report directly.
    const float top = r.Lines[0].Baseline - font.Ascent() * 40.f / font.BaseSize();
    switch (c.v) {
      case TextVerticalAlign::Top:
        EXPECT_FLOAT_EQ(top, box.Y);
        break;
      case TextVerticalAlign::Middle:
        EXPECT_FLOAT_EQ(top + r.Size.y / 2, box.Y + box.Height / 2);
        break;
      case TextVerticalAlign::Bottom:
        EXPECT_FLOAT_EQ(top + r.Size.y, box.Bottom());
        break;
    }
    // Quads follow their line: the first ink of each line starts at its pen.
    for (int n = 0; n < 2; ++n) {
      for (const eng::GlyphQuad& q : r.Quads) {
        if (q.Line != n) continue;
        // Offset.x is the gap between the pen and the glyph's ink, so the quad does not start
        // exactly at the line's X. Only the first quad of the line is compared; the break then
        // moves on to the next line.
        EXPECT_NEAR(q.Rect.X, r.Lines[n].X + font.GetGlyph(q.Codepoint).Offset.x * 40.f / font.BaseSize(),
                    1e-3f);
        break;
      }
    }
  }
}

TEST(TextLayout, QuadsPointAtTheirGlyphsInTheAtlas) {
  eng::Font& font = DejaVu();
  const TextLayoutResult r = LayoutText(font, "Level 12 %45", {0, 0, 800, 100}, {.Size = 24.f});
  EXPECT_EQ(r.Quads.size(), 10u) << "no quads for spaces";
  std::u32string seen;
  const float scale = 24.f / font.BaseSize();
  for (const eng::GlyphQuad& q : r.Quads) {
    const eng::Glyph& g = font.GetGlyph(q.Codepoint);
    seen.push_back(q.Codepoint);
    // The expected coordinates are read from the atlas now, after the layout, so they match only
    // if the glyph's place has not changed since.
    EXPECT_EQ(q.UvMin, font.Atlas().UvMin(g.Rect));
    EXPECT_EQ(q.UvMax, font.Atlas().UvMax(g.Rect));
    EXPECT_NEAR(q.Rect.Width, g.Size.x * scale, 1e-4f);
    EXPECT_NEAR(q.Rect.Height, g.Size.y * scale, 1e-4f);
  }
  EXPECT_EQ(seen, U"Level12%45");
  // The lookups above ask for glyphs the layout already used, so they must leave the version as it
  // was.
  EXPECT_EQ(r.AtlasVersion, font.Atlas().Version());
}

TEST(TextLayout, AutoSizeTakesTheLargestSizeThatFits) {
  eng::Font& font = DejaVu();
  const ScreenRect box{0, 0, 300, 120};
  // Size is not set here: the search runs between MinSize and MaxSize, and the size chosen comes
  // back in FontSize.
  const TextSettings autoSize{.AutoSize = true, .MinSize = 8.f, .MaxSize = 100.f};
  const TextLayoutResult r = LayoutText(font, kSentence, box, autoSize);
  EXPECT_TRUE(r.Fits);
  EXPECT_GT(r.FontSize, 8.f);
  EXPECT_LT(r.FontSize, 100.f);
  EXPECT_LE(r.Size.y, box.Height);
  // A fixed size this time, without AutoSize. The search therefore has to stop less than half a
  // unit below the largest size that fits.
  TextSettings bigger{.Size = r.FontSize + 0.5f};
  EXPECT_FALSE(LayoutText(font, kSentence, box, bigger).Fits) << "half a pixel more would not fit";

  EXPECT_EQ(LayoutText(font, "Hi", box, autoSize).FontSize, 100.f) << "short text stops at the maximum";
  // Even at size 8 the sentence needs several lines in a width of 40, far more than a height of 10
  // can hold.
  const TextLayoutResult tiny = LayoutText(font, kSentence, {0, 0, 40, 10}, autoSize);
  EXPECT_EQ(tiny.FontSize, 8.f) << "nothing fits: the minimum, overflowing";
  EXPECT_FALSE(tiny.Fits);
}

TEST(TextLayout, BadSettingsLayOutNothingWithAWarning) {
  eng::LogCapture log;
  EXPECT_TRUE(LayoutText(DejaVu(), "Level", {0, 0, 100, 100}, {.Size = 0.f}).Lines.empty());
  EXPECT_TRUE(log.Contains("LayoutText: size 0.000000 must be above 0; nothing laid out"));
  EXPECT_TRUE(
      LayoutText(DejaVu(), "Level", {0, 0, 100, 100}, {.AutoSize = true, .MinSize = 30, .MaxSize = 20})
          .Quads.empty());
  // One warning for each rejected call: a size of 0, and a minimum of 30 above a maximum of 20.
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
