/*
 * Checks glyph storage from the bottom up: rectangles packed into a growing atlas, then characters
 * baked into it by a font, then the fallbacks for missing glyphs, a full atlas and damaged files.
 * Two of the font tests share one loaded font, so what one bakes is still there for the other.
 * They therefore compare atlas versions before and after a lookup, not against fixed numbers.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"

namespace {

using eng::AtlasRect;
using eng::Font;
using eng::GlyphAtlas;

// The static is filled on the first call and kept for the whole run, so the font file is parsed
// once. The lambda returns a value, which rules out ASSERT_TRUE there, as that needs a void
// function.
Font& DejaVu() {
  static const std::shared_ptr<Font> font = [] {
    auto r = Font::Load();
    EXPECT_TRUE(r) << r.Error;
    return r.Value;
  }();
  return *font;
}

// True if some pixel in the rectangle is more than half covered; fainter edge pixels alone do not
// count.
bool Inked(const GlyphAtlas& atlas, const AtlasRect& r) {
  for (int y = r.Y; y < r.Y + r.Height; ++y) {
    for (int x = r.X; x < r.X + r.Width; ++x) {
      if (atlas.At(x, y) > 128) return true;
    }
  }
  return false;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one at x = 0
// with width 5 may sit beside one at x = 5.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

TEST(GlyphAtlas, PacksWithoutOverlapAndGrowsKeepingEarlierImages) {
  GlyphAtlas atlas(20, 20, 128, 1);  // rounds up to 32 x 32
  ASSERT_EQ(atlas.Width(), 32);
  std::vector<AtlasRect> rects;
  for (int i = 0; i < 60; ++i) {
    // Widths run from 5 to 11 and heights from 4 to 12. The 60 rectangles cover 3700 pixels, while
    // 32 x 32 holds 1024, so growth is forced.
    const auto r = atlas.Reserve(5 + i % 7, 4 + i % 9);
    ASSERT_TRUE(r) << "rect " << i;
    for (const AtlasRect& other : rects) ASSERT_FALSE(Overlap(*r, other)) << "rect " << i;
    ASSERT_LE(r->X + r->Width, atlas.Width());
    ASSERT_LE(r->Y + r->Height, atlas.Height());
    *atlas.Row(*r, 0) = static_cast<std::uint8_t>(i + 1);
    rects.push_back(*r);
  }
  EXPECT_GT(atlas.Width() * atlas.Height(), 32 * 32) << "it had to grow";
  EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(atlas.Width())));
  EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(atlas.Height())));
  for (int i = 0; i < 60; ++i) {
    // The first pixel of each rectangle was stamped with i + 1, never 0, so a blank or swapped
    // image shows. Reading at the old coordinates also proves that growth moves nothing.
    EXPECT_EQ(atlas.At(rects[i].X, rects[i].Y), i + 1) << "rect " << i << " kept its pixels through growth";
  }
  // The divisor is the width after growth, so UVs taken before a growth go stale. Exact equality
  // works because dividing by a power of two does not round.
  EXPECT_EQ(atlas.UvMax(rects[0]).x, static_cast<float>(rects[0].X + rects[0].Width) / atlas.Width());

  EXPECT_FALSE(atlas.Reserve(200, 4)) << "wider than the largest atlas";
  // Ends because the atlas stops at 128 x 128, where at most 16 such squares fit.
  while (atlas.Reserve(30, 30)) {
  }
  EXPECT_EQ(atlas.Width(), 128);
  EXPECT_EQ(atlas.Height(), 128);
}

TEST(Font, DefaultFontLoadsWithGameGlyphsAlreadyInTheAtlas) {
  Font& font = DejaVu();
  EXPECT_EQ(font.Name(), Font::kDefaultPath);
  EXPECT_GT(font.Ascent(), 0.f);
  EXPECT_LT(font.Descent(), 0.f);
  // Descent is negative, so subtracting it adds: 30 and -8 would need a line of at least 38.
  EXPECT_GE(font.LineHeight(), font.Ascent() - font.Descent());
  const GlyphAtlas& atlas = font.Atlas();
  EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(atlas.Width())));
  EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(atlas.Height())));

  const std::uint32_t version = atlas.Version();
  for (char32_t c : std::u32string(U"Level 12 %45\u00D7\u2192\u2605\u20AC\u00E9")) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    const eng::Glyph& g = font.GetGlyph(c);
    EXPECT_FALSE(g.Fallback);
    EXPECT_GT(g.Advance, 0.f);
    if (c == ' ') {
      EXPECT_EQ(g.Size, eng::Vec2(0.f)) << "a space is all advance";
    } else {
      EXPECT_EQ(g.Size, eng::Vec2(g.Rect.Width, g.Rect.Height));
      EXPECT_TRUE(Inked(atlas, g.Rect));
      // Offsets grow downwards from the baseline, so a negative y is above it.
      EXPECT_LT(g.Offset.y, 0.f) << "the image starts above the baseline";
    }
  }
  EXPECT_EQ(atlas.Version(), version) << "all of these were baked at load";
  EXPECT_LT(font.Kerning('A', 'V'), 0.f) << "A and V tuck together";
  EXPECT_EQ(font.Kerning('A', 'V'), font.Kerning('A', 'V'));
}

TEST(Font, OtherCharactersBakeOnDemandAndMissingOnesShowABox) {
  Font& font = DejaVu();
  const std::uint32_t version = font.Atlas().Version();
  const eng::Glyph& omega = font.GetGlyph(U'\u03A9');
  EXPECT_GT(font.Atlas().Version(), version) << "omega is not in the load set";
  EXPECT_FALSE(omega.Fallback);
  EXPECT_TRUE(Inked(font.Atlas(), omega.Rect));
  const std::uint32_t after = font.Atlas().Version();
  // The same address, not just equal contents: a second lookup returns the stored glyph.
  EXPECT_EQ(&font.GetGlyph(U'\u03A9'), &omega);
  EXPECT_EQ(font.Atlas().Version(), after) << "baked once";

  // A private-use code point; the checks below mean something only if the font lacks it.
  ASSERT_FALSE(font.HasCharacter(U'\uE000'));
  const eng::Glyph& box = font.GetGlyph(U'\uE000');
  EXPECT_TRUE(box.Fallback);
  EXPECT_EQ(box.Codepoint, U'\uE000');
  // The advance exceeds the box's width, so neighbouring boxes keep a gap.
  EXPECT_GT(box.Advance, box.Size.x);
  const AtlasRect& r = box.Rect;
  EXPECT_EQ(font.Atlas().At(r.X, r.Y), 255) << "outline";
  EXPECT_EQ(font.Atlas().At(r.X + r.Width / 2, r.Y + r.Height / 2), 0) << "hollow";
  // The second value lies beyond Unicode's last code point, 0x10FFFF, and must still give the box.
  for (char32_t missing : {U'\U0010FFFD', char32_t{0xFFFFFFFF}}) {
    EXPECT_EQ(font.GetGlyph(missing).Rect.X, r.X) << "all missing characters share the one box";
  }
}

TEST(Font, FullAtlasShowsTheBoxWithOneWarning) {
  // Capture starts before the load, since baking during the load can already fill the atlas.
  eng::LogCapture log;
  // The starting side equals the maximum, so this atlas cannot grow.
  const auto r = Font::Load(Font::kDefaultPath, {.BaseSize = 48.f, .AtlasSide = 256, .MaxAtlasSide = 256});
  ASSERT_TRUE(r) << r.Error;
  Font& font = *r.Value;
  int baked = 0, boxed = 0;
  for (char32_t c : Font::CommonCharacters()) {
    // Characters the font lacks would show the box even with room to spare, and blank ones need no
    // room, so neither may enter the counts.
    if (!font.HasCharacter(c) || font.GetGlyph(c).Size.x == 0.f) continue;
    (font.GetGlyph(c).Fallback ? boxed : baked)++;
    EXPECT_GT(font.GetGlyph(c).Advance, 0.f);
  }
  EXPECT_GT(baked, 20);
  EXPECT_GT(boxed, 20);
  EXPECT_TRUE(font.GetGlyph(U'\u03A9').Fallback) << "nor is there room for new ones";
  EXPECT_EQ(log.CountMentions("glyph atlas is full"), 1);
}

class FontFiles : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = dir + "/" + name;
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir = ::testing::TempDir() + "/mergekeep_font_files";
};

TEST_F(FontFiles, BadFilesGiveAnErrorNamingThePath) {
  std::ifstream in(Font::kDefaultPath, std::ios::binary);
  // The extra parentheses stop this from being parsed as a function declaration.
  const std::vector<unsigned char> good((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  ASSERT_GT(good.size(), 100000u);
  std::vector<unsigned char> noCmap = good;
  // The table directory starts after a 12-byte header and holds 16-byte records, each led by a
  // four-letter tag. Changing one letter hides the table and leaves its data in place.
  for (std::size_t i = 12; i < 12 + 16 * 30u; i += 16) {
    if (std::equal(noCmap.begin() + i, noCmap.begin() + i + 4, "cmap")) noCmap[i] = 'X';
  }
  struct Case {
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {dir + "/absent.ttf", "font file not found: " + dir + "/absent.ttf"},
      {dir, "font path is not a file: " + dir},
      {Write("empty.ttf", {}), "not a usable TrueType font: " + dir + "/empty.ttf (file too short)"},
      {Write("text.ttf", std::vector<unsigned char>(200, 'x')),
       "not a usable TrueType font: " + dir + "/text.ttf (no TrueType header)"},
      {Write("cut.ttf", {good.begin(), good.begin() + 4000}),
       "not a usable TrueType font: " + dir + "/cut.ttf (table 'cmap' runs past the end of the file)"},
      {Write("nocmap.ttf", noCmap),
       "not a usable TrueType font: " + dir + "/nocmap.ttf (missing table 'cmap')"},
  };
  for (const Case& c : cases) {
    const eng::FontLoadResult r = Font::Load(c.path);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Error, c.error);
  }
  // Every cut of the file is refused cleanly (the sanitizers watch the reads).
  for (std::size_t n : {11u, 12u, 100u, 300u, 20000u, 300000u}) {
    // 11 bytes is one short of the header and 12 is the header alone; the longer cuts end further
    // into the file.
    const std::string path = Write("cut" + std::to_string(n) + ".ttf", {good.begin(), good.begin() + n});
    const eng::FontLoadResult r = Font::Load(path);
    EXPECT_FALSE(r) << n;
    // Where the parser gives up depends on the cut, so only the path is checked, not the reason.
    EXPECT_NE(r.Error.find(path), std::string::npos) << r.Error;
  }
}

}  // namespace
