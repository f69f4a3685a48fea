// A picture's texture rectangle (for scrolling backgrounds) and the camera a
// world canvas is given.
#include <algorithm>

#include "UiFixture.h"
#include "engine/core/Camera.h"

namespace uitest {
namespace {

class ImageUv : public UiTest {};

TEST_F(ImageUv, AShiftedRectangleRepeatsTheSpriteInPiecesInsideItsAtlasCell) {
  eng::Image* img = ImageBox(nullptr, {0, 0}, {100, 40});
  img->Sprite = "Square";
  const eng::SpriteInfo& s = *eng::SpriteAtlas::Shared().Find("Square");
  ASSERT_EQ(Quads().size(), 1u) << "the whole sprite once by default";

  // The window starts a quarter into the sprite and is one sprite wide. Its first 75 units show
  // the sprite from 0.25 to 1, and the remaining 25 start over from the sprite's left edge.
  img->UvRect = {0.25f, 0.f, 1.f, 1.f};
  auto q = Quads();
  ASSERT_EQ(q.size(), 2u);
  // Sorted from left to right so that the checks do not depend on the order in which the pieces
  // are emitted.
  std::sort(q.begin(), q.end(),
            [](const auto& a, const auto& b) { return a.v[0].position.x < b.v[0].position.x; });
  EXPECT_FLOAT_EQ(q[0].v[0].position.x, 0.f);
  EXPECT_FLOAT_EQ(q[0].v[2].position.x, 75.f);
  EXPECT_NEAR(q[0].v[0].uv.x, s.Uv.x + 0.25f * (s.Uv.z - s.Uv.x), 1e-6f);
  EXPECT_NEAR(q[0].v[2].uv.x, s.Uv.z, 1e-6f);
  EXPECT_FLOAT_EQ(q[1].v[0].position.x, 75.f);
  EXPECT_NEAR(q[1].v[0].uv.x, s.Uv.x, 1e-6f);
  EXPECT_NEAR(q[1].v[2].uv.x, s.Uv.x + 0.25f * (s.Uv.z - s.Uv.x), 1e-6f);
  for (const auto& quad : q) {
    EXPECT_NEAR(quad.v[0].uv.y, s.Uv.y, 1e-6f);
    EXPECT_NEAR(quad.v[2].uv.y, s.Uv.w, 1e-6f);
  }

  img->UvRect = {-0.5f, 0.5f, 2.f, 1.f};  // two repeats across, shifted on both axes
  // Across, -0.5 to 1.5 is cut at 0 and 1 into three pieces; upward, 0.5 to 1.5 is cut at 1 into
  // two, and 3 x 2 = 6.
  EXPECT_EQ(Quads().size(), 6u);
}

TEST(CanvasCamera, AWorldCanvasUsesItsOwnCameraWhileItLives) {
  eng::Engine engine;
  eng::GameObject* mainObject = eng::CreateGameObject("main");
  mainObject->SetTag("MainCamera");
  auto* main = mainObject->AddComponent<eng::Camera>();
  // Turned away from the second camera, so the forward check below can tell which one the canvas
  // faces.
  mainObject->GetTransform().SetEulerAngles({0, 90, 0});
  eng::GameObject* otherObject = eng::CreateGameObject("other");
  auto* other = otherObject->AddComponent<eng::Camera>();

  eng::RectTransform* tag = eng::CreateUiObject("tag", nullptr);
  auto* canvas = tag->GetGameObject().AddComponent<eng::Canvas>();
  canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
  canvas->FaceCamera = true;
  EXPECT_EQ(canvas->EventCamera(), main);

  canvas->WorldCamera = other;
  EXPECT_EQ(canvas->EventCamera(), other);
  const eng::Vec3 forward = glm::normalize(eng::Vec3(canvas->CanvasToWorld() * eng::Vec4(0, 0, 1, 0)));
  EXPECT_NEAR(glm::dot(forward, otherObject->GetTransform().Forward()), 1.f, 1e-5f);

  // The canvas still has this camera assigned, so it must notice that the camera is gone and fall
  // back to the main one.
  eng::DestroyImmediate(otherObject);
  EXPECT_EQ(canvas->EventCamera(), main);
}

}  // namespace
}  // namespace uitest
