#include <gtest/gtest.h>

#include "engine/render/UnlitGeometry.h"

namespace eng {
namespace {

// Distance from `p` to the plane through `origin` with unit normal `n`.
float PlaneDistance(const Vec3& p, const Vec3& origin, const Vec3& n) {
  return std::abs(glm::dot(p - origin, n));
}

// Lines become strips of their width, lying flat to the camera; a loop closes
// with one more segment. Billboards take the camera's axes.
TEST(UnlitGeometry, LinesFaceTheCameraAndBillboardsTurn) {
  RenderFrame frame;
  frame.LinePoints = {{0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {2.f, 0.f, 2.f}};
  frame.Lines.push_back({.First = 0, .Count = 3, .Width = 0.2f, .Color = Vec4(1.f), .Loop = false});
  CameraView above;  // looking straight down, orthographic: every strip lies flat
  above.Position = {1.f, 10.f, 1.f};
  above.Forward = {0.f, -1.f, 0.f};
  above.Up = {0.f, 0.f, 1.f};
  above.Right = {1.f, 0.f, 0.f};
  above.Orthographic = true;

  std::vector<UnlitVertex> v;
  AppendLines(frame, above, v);
  ASSERT_EQ(v.size(), 12u) << "two segments";
  for (const UnlitVertex& p : v) EXPECT_NEAR(p.Position.y, 0.f, 1e-5f) << "flat to a camera overhead";
  // The first segment runs along x: its corners sit half the width off the line.
  for (int i = 0; i < 6; ++i) {
    const Vec3 p = v[static_cast<std::size_t>(i)].Position;
    if (p.x < 0.5f) {
      EXPECT_NEAR(std::abs(p.z), 0.1f, 1e-5f);
    }
  }

  frame.Lines[0].Loop = true;
  v.clear();
  AppendLines(frame, above, v);
  EXPECT_EQ(v.size(), 18u);

  SpriteDraw sprite;
  sprite.Center = {0.f, 1.f, 0.f};
  sprite.HalfSize = {0.5f, 0.25f};
  sprite.Billboard = true;
  v.clear();
  AppendSprites({sprite}, above, v);
  ASSERT_EQ(v.size(), 6u);
  for (const UnlitVertex& p : v) {
    EXPECT_NEAR(PlaneDistance(p.Position, sprite.Center, above.Forward), 0.f, 1e-5f);
    EXPECT_NEAR(std::abs(p.Position.x), 0.5f, 1e-5f);
    EXPECT_NEAR(std::abs(p.Position.z), 0.25f, 1e-5f);
  }
}

// Blobs fade and shrink as their caster rises, and vanish at the fade height.
TEST(UnlitGeometry, ShadowsFadeWithHeight) {
  std::vector<UnlitVertex> v;
  AppendShadows({{Vec3(0.f), 1.f, 0.f}, {Vec3(0.f), 1.f, 1.5f}, {Vec3(0.f), 1.f, 3.f}}, 0.4f, 3.f, v);
  ASSERT_EQ(v.size(), 12u);
  EXPECT_FLOAT_EQ(v[0].Color.a, 0.4f);
  EXPECT_FLOAT_EQ(v[6].Color.a, 0.2f);
  EXPECT_LT(glm::length(v[6].Position), glm::length(v[0].Position));
  EXPECT_EQ(v[0].Mode, static_cast<float>(UnlitMode::Shadow));
}

}  // namespace
}  // namespace eng
