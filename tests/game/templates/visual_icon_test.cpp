/*
 * Draws visuals into small square pixel buffers and checks colour, coverage and depth by reading
 * single pixels back. The shape tests work on the raw buffer, while the last goes through the
 * sprite atlas and checks that an entry's icon is stored under its name and reused, unless the
 * entry names a sprite that is already there.
 */
#include "game/templates/VisualIcon.h"

#include <gtest/gtest.h>

#include "game/data/UnitData.h"

namespace mk {
namespace {

// Pixels are stored row by row, four bytes each: (16, 16) at side 32 starts at byte (16 x 32 + 16)
// x 4 = 2112. There is no range check, so x and y must lie below side.
glm::u8vec4 At(const std::vector<std::uint8_t>& px, int side, int x, int y) {
  const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * side + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(VisualIcon, DrawsTheShapeInItsColourOnAClearGround) {
  Visual ball;
  ball.shape = VisualShape::Sphere;
  ball.color = {1.f, 0.f, 0.f};
  const int side = 32;
  const auto px = DrawVisualIcon(ball, side);
  const glm::u8vec4 centre = At(px, side, 16, 16);
  EXPECT_EQ(centre.a, 255);
  EXPECT_GT(centre.r, 180);
  EXPECT_EQ(centre.g, 0);
  EXPECT_EQ(At(px, side, 0, 0).a, 0) << "a sphere leaves the corners clear";
}

TEST(VisualIcon, EveryShapeStaysInsideItsBox) {
  for (VisualShape shape : {VisualShape::Box, VisualShape::RoundedBox, VisualShape::Sphere, VisualShape::Capsule,
                            VisualShape::Cylinder, VisualShape::Cone}) {
    Visual frame;  // a wide clear frame around one small part
    frame.size = {1.f, 1.f, 0.01f};
    // The frame is black and the part white, so counting pixels with red above 128 counts the part
    // alone.
    frame.color = {0.f, 0.f, 0.f};
    Visual part;
    part.shape = shape;
    part.size = {0.2f, 0.2f, 0.2f};
    part.color = {1.f, 1.f, 1.f};
    part.offset = {0.f, 0.f, 0.5f};
    frame.parts.push_back(part);
    const auto px = DrawVisualIcon(frame, 64);
    int lit = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) lit += At(px, 64, x, y).r > 128;
    // The part covers at most its 0.2 x 0.2 box: under 5 % of the 0.86-wide icon, with edge slack.
    EXPECT_GT(lit, 0) << VisualShapeName(shape);
    // The limit is 64 x 64 x 6 / 100 = 245 pixels in whole numbers.
    EXPECT_LT(lit, 64 * 64 * 6 / 100) << VisualShapeName(shape);
  }
}

TEST(VisualIcon, NearerPartsCoverFartherOnes) {
  Visual body;
  body.color = {0.f, 0.f, 1.f};
  Visual front;
  front.color = {0.f, 1.f, 0.f};
  front.size = {0.4f, 0.4f, 0.4f};
  front.offset = {0.f, 0.f, 0.5f};  // the model's front faces the viewer
  body.parts.push_back(front);
  const auto px = DrawVisualIcon(body, 32);
  EXPECT_GT(At(px, 32, 16, 16).g, 150);
  EXPECT_GT(At(px, 32, 2, 16).b, 150) << "the body shows around the part";
}

TEST(VisualIcon, EntryIconIsDrawnOnceAndNamedIconsWin) {
  eng::SpriteAtlas atlas(256);
  UnitData chick("Chick");
  const eng::SpriteInfo* first = IconSprite(chick, atlas, 16);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(IconSprite(chick, atlas, 16), first);
  EXPECT_TRUE(atlas.Contains("icon:Chick"));

  // 4 x 4 pixels at four bytes each make the 64 bytes.
  atlas.Add("star", 4, 4, std::vector<std::uint8_t>(64, 255));
  UnitData star("Star");
  star.icon = "star";
  EXPECT_EQ(IconSprite(star, atlas, 16), atlas.Find("star"));
}

}  // namespace
}  // namespace mk
