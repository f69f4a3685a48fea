/*
 * Checks the sprite sheet in three ways: the shared atlas with its procedurally drawn shapes, a
 * small atlas filled with solid pixels until it must grow and then refuse, and PNG files loaded
 * from disk. The first test only reads the shared atlas; the other two build their own, so what
 * they add stays out of it. Throughout, a sprite is found by name, and its X, Y, Width and Height
 * then lead to single texels through PixelAt.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteAtlas.h"

namespace {

using eng::SpriteAtlas;
using eng::SpriteInfo;

// fx and fy run from 0 to 1 across the sprite. Scaling by Width - 1 and Height - 1 keeps 1 on the
// last texel instead of one past it: in a sprite 64 wide, 0.5 gives offset 31 (31.5 cut down) and
// 1 gives 63.
std::uint8_t AlphaAt(const SpriteAtlas& atlas, const SpriteInfo& s, float fx, float fy) {
  return atlas
      .PixelAt(s.X + static_cast<int>(fx * (s.Width - 1)), s.Y + static_cast<int>(fy * (s.Height - 1)))
      .a;
}

std::vector<std::uint8_t> Solid(int w, int h, std::uint8_t r) {
  // Every byte starts at 255, so alpha is opaque, and the loop then overwrites only the first of
  // each four. Solid(40, 40, 10) is 6400 bytes of pixels reading 10, 255, 255, 255.
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 255);
  for (std::size_t i = 0; i < px.size(); i += 4) px[i] = r;
  return px;
}

TEST(SpriteAtlas, HoldsEveryDefaultShapeDrawnAntiAliased) {
  const SpriteAtlas& atlas = SpriteAtlas::Shared();
  for (const std::string& name : eng::ProceduralSprites::DefaultNames()) {
    SCOPED_TRACE(name);
    const SpriteInfo* s = atlas.Find(name);
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->Width, 0);
    EXPECT_GE(s->Uv.x, 0.f);
    EXPECT_LE(s->Uv.z, 1.f);
    // The UV span must be the sprite's share of the sheet's width, or drawing would sample a
    // neighbour or cut the shape short.
    EXPECT_NEAR(s->Uv.z - s->Uv.x, static_cast<float>(s->Width) / atlas.Width(), 1e-6f);
  }
  EXPECT_EQ(atlas.Find("Nope"), nullptr);

  for (const char* filled : {"RoundedPanel", "Circle", "Star", "Heart", "Arrow", "Check", "Cross", "Coin",
                             "Bar", "Shadow", "Glow", "Square"}) {
    SCOPED_TRACE(filled);
    EXPECT_EQ(AlphaAt(atlas, *atlas.Find(filled), 0.5f, 0.5f), 255);
  }
  for (const char* hollow : {"Ring", "Gear", "RoundedPanelOutline"}) {
    SCOPED_TRACE(hollow);
    EXPECT_EQ(AlphaAt(atlas, *atlas.Find(hollow), 0.5f, 0.5f), 0);
  }
  // Round shapes leave their corners clear and blend their edges.
  const SpriteInfo& circle = *atlas.Find("Circle");
  EXPECT_EQ(AlphaAt(atlas, circle, 0.f, 0.f), 0);
  int partial = 0;
  // Walks the middle row from edge to edge. A hard-edged circle would hold only 0 and 255 and
  // count nothing; one blended texel at each side gives the two asked for below.
  for (int x = 0; x < circle.Width; ++x) {
    const std::uint8_t a = atlas.PixelAt(circle.X + x, circle.Y + circle.Height / 2).a;
    partial += a > 0 && a < 255;
  }
  EXPECT_GE(partial, 2);
  // Nine-sliced shapes carry their borders, and the sheet's white block is white.
  EXPECT_EQ(atlas.Find("Bar")->Border.Left, 30);
  // The UV is a fraction of the sheet, so multiplying by the sheet's size turns it back into a
  // texel position.
  const eng::Vec2 w = atlas.WhiteUv();
  EXPECT_EQ(atlas.PixelAt(static_cast<int>(w.x * atlas.Width()), static_cast<int>(w.y * atlas.Height())),
            glm::u8vec4(255));
}

TEST(SpriteAtlas, GrowsKeepingEarlierSpritesAndRefusesWhenFull) {
  eng::LogCapture log;
  SpriteAtlas atlas(64, 128);
  // Copied by value, so it keeps the numbers from before the sheet grows and can be compared with
  // the later entry.
  const SpriteInfo first = *atlas.Add("first", 40, 40, Solid(40, 40, 10));
  const std::uint32_t before = atlas.Version();
  // Two sprites of 40 need 80 texels side by side or stacked, more than 64, so this Add has to
  // grow the sheet.
  ASSERT_NE(atlas.Add("second", 40, 40, Solid(40, 40, 20)), nullptr);
  EXPECT_GT(atlas.Height(), 64);
  EXPECT_GT(atlas.Version(), before);
  // UVs are fractions of the sheet's size, so a taller sheet changes them even though X and Y
  // stay.
  const SpriteInfo& moved = *atlas.Find("first");
  EXPECT_EQ(moved.X, first.X);
  EXPECT_EQ(moved.Y, first.Y);
  EXPECT_NE(moved.Uv, first.Uv);  // same pixels, new uvs
  EXPECT_EQ(atlas.PixelAt(moved.X + 5, moved.Y + 5).r, 10);
  EXPECT_EQ(atlas.PixelAt(moved.X - 1, moved.Y).r, 10);  // the gutter repeats the edge

  // A name already taken gives back the existing sprite, 40 wide and not 8, and leaves a warning
  // as the newest log line.
  EXPECT_EQ(atlas.Add("first", 8, 8, Solid(8, 8, 99))->Width, 40);  // keeps the first
  EXPECT_EQ(log.Lines().back().level, eng::LogLevel::Warning);
  // 200 is more than even the 128 limit, so growing cannot help: the result is null and an error
  // is logged.
  EXPECT_EQ(atlas.Add("huge", 200, 200, Solid(200, 200, 0)), nullptr);
  EXPECT_EQ(log.Lines().back().level, eng::LogLevel::Error);
}

TEST(SpriteAtlas, LoadsPngsBottomRowFirstAndNamesBadPaths) {
  // The process id in the folder's name keeps test processes running side by side out of each
  // other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("mergekeep-ui-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "two_rows.png").string();
  // 2 x 2, top row red, bottom row blue (the file stores the top row first).
  const std::uint8_t px[16] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  ASSERT_TRUE(eng::SavePng(path, 2, 2, px));

  SpriteAtlas atlas(64);
  auto r = atlas.LoadPng("rows", path);
  ASSERT_TRUE(r) << r.Error();
  const SpriteInfo& s = *r.Value();
  EXPECT_EQ(atlas.PixelAt(s.X, s.Y).b, 255);  // row 0 (v0) is the image's bottom
  EXPECT_EQ(atlas.PixelAt(s.X, s.Y + 1).r, 255);

  // The two failures differ in kind: an absent file is not found, while a file that exists but
  // holds no image is invalid. Both messages must name the file.
  auto missing = atlas.LoadPng("gone", (dir / "gone.png").string());
  EXPECT_FALSE(missing);
  EXPECT_TRUE(missing.IsNotFound());
  EXPECT_NE(missing.Error().find("gone.png"), std::string::npos);
  const std::string junk = (dir / "junk.png").string();
  std::FILE* f = std::fopen(junk.c_str(), "wb");
  std::fputs("not an image", f);
  std::fclose(f);
  auto bad = atlas.LoadPng("junk", junk);
  EXPECT_FALSE(bad);
  EXPECT_EQ(bad.Kind(), eng::ErrorKind::Invalid);
  EXPECT_NE(bad.Error().find("junk.png"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
