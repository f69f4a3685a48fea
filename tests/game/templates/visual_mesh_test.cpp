#include <gtest/gtest.h>

#include "game/templates/VisualModel.h"

namespace mk {
namespace {

std::size_t Triangles(const std::shared_ptr<const eng::Mesh>& m) { return m->Indices.size() / 3; }

// No camera is up here: a world unit spans the default framing's 55 px (times the near-row margin).
TEST(BoardRoundedBox, RoundsOnlyWhatShowsOnScreen) {
  struct Case {
    const char* what;
    eng::Vec3 size;
    float radius;
    bool plain;
  };
  for (const Case& c : {
           Case{"a track tile: its rounding, half of its 0.04 height, is over a pixel", {0.9f, 0.04f, 0.9f},
                0.2f, false},
           Case{"a sub-pixel rounding", {2.f, 2.f, 2.f}, 0.01f, true},
           Case{"a barn-sized box rounded by half a unit", {3.f, 2.f, 2.f}, 0.5f, false},
       }) {
    SCOPED_TRACE(c.what);
    const auto mesh = BoardRoundedBox(c.size, c.radius);
    EXPECT_EQ(mesh == GameMeshes().Box(c.size), c.plain);
    const eng::Vec3 built = mesh->Bounds.Size();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(built[i], c.size[i], 1e-5f);
  }
  EXPECT_EQ(Triangles(BoardRoundedBox({0.9f, 0.04f, 0.9f}, 0.2f)),
            Triangles(GameMeshes().RoundedBox({0.9f, 0.04f, 0.9f}, 0.02f, 1)))
      << "a rounding a pixel or two across takes the fewest segments";
  // Rounded, but no finer than the chord error asks: fewer triangles than the full-detail mesh.
  EXPECT_LT(Triangles(BoardRoundedBox({3.f, 2.f, 2.f}, 0.5f)),
            Triangles(GameMeshes().RoundedBox({3.f, 2.f, 2.f}, 0.5f)));
}

TEST(ShapeMesh, ARoundedBoxTooSmallToShowItsRoundingIsAPlainBox) {
  EXPECT_EQ(ShapeMesh(VisualShape::RoundedBox, eng::Vec3(4.f)), GameMeshes().Box());
  const auto big = ShapeMesh(VisualShape::RoundedBox, eng::Vec3(1000.f));
  EXPECT_NE(big, GameMeshes().Box());
  EXPECT_EQ(Triangles(big), Triangles(ShapeMesh(VisualShape::RoundedBox)))
      << "a part filling the screen gets the full detail";
}

}  // namespace
}  // namespace mk
