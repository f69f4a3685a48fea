/*
 * Checks scene effects and camera helpers by their visible results: confetti timing, the camera
 * rig's moves and framing, the camera given to a canvas, and a scrolling texture. Each test builds
 * its own small scene and shares only the feedback fixture. Motions are checked by stepping frames
 * past their duration, while framing and camera assignment take effect in the call itself and are
 * read without running a frame.
 */
#include <vector>

#include "FeedbackFixture.h"
#include "engine/core/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CameraSet.h"
#include "game/ui/ConfettiEffectInScene.h"
#include "game/ui/FeedbackPresets.h"
#include "game/ui/GridCameraController.h"
#include "game/ui/Scroller.h"

namespace mk::test {
namespace {

using N = FeedbackNames;

class PresentationTest : public FeedbackTest {};

TEST_F(PresentationTest, ConfettiBurstsGoOffInTurnEachWithItsSound) {
  BuildFeedbackController();
  Record(N::Confetti);
  eng::GameObject* root = BuildSceneConfetti(nullptr, {1.f, 0.f, 4.f}, 8.f);
  auto* effect = root->GetComponent<ConfettiEffectInScene>();
  ASSERT_EQ(effect, ConfettiEffectInScene::Instance());
  const auto& bursts = effect->inSceneConfetti;
  // At least three bursts are required before going on, which also makes the later front() and
  // back() calls valid.
  ASSERT_GE(bursts.size(), 3u);
  for (const auto& b : bursts) {
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_GT(b->GetTransform().Position().y, 1.f) << "above the board";
  }
  EXPECT_LT(bursts.front()->GetTransform().Position().x, bursts.back()->GetTransform().Position().x);
  Frames(1);

  const double start = eng::Time::Seconds();
  effect->PlayConfettiEffect();
  // -1 marks a burst not seen yet, so only the first time it is active gets stored.
  std::vector<double> shown(bursts.size(), -1.0);
  // The bursts are looked at before the frame is stepped, so the first can be seen at time 0.
  // Burst i is due at 0.25 × i and its sound 0.05 s later: burst 2 shows at 0.5 s and sounds at
  // 0.55 s. The 1.5 s window has room for six bursts; a seventh would sound at 1.55 s.
  while (eng::Time::Seconds() - start < 1.5) {
    for (std::size_t i = 0; i < bursts.size(); ++i)
      if (shown[i] < 0 && bursts[i]->ActiveSelf()) shown[i] = eng::Time::Seconds() - start;
    Frames(1);
  }
  ASSERT_EQ(played.size(), bursts.size());
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(shown[i], 0.25 * static_cast<double>(i), 1.5 * kFrame);
    EXPECT_NEAR(played[i].time - start, 0.25 * static_cast<double>(i) + 0.05, 1.5 * kFrame);
  }
  // Paper is falling by now.
  const auto& flakes = bursts.front()->GetComponent<eng::ParticleSystem>()->Particles();
  ASSERT_FALSE(flakes.empty());
  EXPECT_LT(flakes.front().Velocity.y, 0.f);
}

TEST_F(PresentationTest, CameraRigFollowsToTheRowAndALaterMoveReplacesTheFirst) {
  eng::GameObject* rig = eng::CreateGameObject("rig");
  rig->GetTransform().SetPosition({0.f, 12.f, -3.f});
  auto* follow = rig->AddComponent<GridCameraController>();
  // The rig stops one unit beyond the row it is given: 4 leads to z = 5, and 8 to z = 9. Only z
  // moves; the height stays at 12.
  follow->MoveToPosition(4.f);
  Frames(4);
  EXPECT_LT(rig->GetTransform().Position().z, -3.f) << "InOutBack pulls back first";
  Frames(72);  // 1.25 s in all, and a frame to spare
  EXPECT_NEAR(rig->GetTransform().Position().z, 5.f, 1e-5f);
  EXPECT_FLOAT_EQ(rig->GetTransform().Position().y, 12.f);

  follow->MoveToPosition(6.f);
  Frames(30);
  // The second move is 0.5 s into its 1.25 s when the third replaces it. The 77 frames that follow
  // cover a full new move from wherever the rig was, and no tween may remain afterwards.
  follow->MoveToPosition(8.f);
  Frames(77);
  EXPECT_NEAR(rig->GetTransform().Position().z, 9.f, 1e-5f);
  EXPECT_FALSE(eng::Tween::IsTweening(rig->GetTransform()));
}

TEST_F(PresentationTest, AWideBoardBacksTheCameraAwayAlongItsViewAndANarrowOneKeepsTheSceneFraming) {
  eng::GameObject* rig = eng::CreateGameObject("rig");
  auto* follow = rig->AddComponent<GridCameraController>();
  eng::GameObject* cam = eng::CreateGameObject("cam", &rig->GetTransform());
  cam->AddComponent<eng::Camera>();
  cam->GetTransform().SetLocalPosition({0.f, 30.f, -12.f});
  const struct {
    float width;
    eng::Vec3 at;
  } cases[] = {{10.f, {0.f, 30.f, -12.f}}, {14.f, {0.f, 42.f, -16.8f}}, {8.f, {0.f, 30.f, -12.f}}};
  for (const auto& c : cases) {
    follow->FrameBoard(c.width);
    const eng::Vec3 at = cam->GetTransform().LocalPosition();
    EXPECT_NEAR(glm::distance(at, c.at), 0.f, 1e-4f) << "board " << c.width << " wide";
  }
}

TEST_F(PresentationTest, CameraSetGivesAWorldCanvasTheMainCamera) {
  eng::GameObject* cam = eng::CreateGameObject("cam");
  cam->SetTag("MainCamera");
  auto* main = cam->AddComponent<eng::Camera>();
  eng::RectTransform* panel = eng::CreateUiObject("panel", nullptr);
  auto* canvas = panel->GetGameObject().AddComponent<eng::Canvas>();
  canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
  // The component is added last because it assigns the camera on being added, so the tagged camera
  // and the canvas must exist by then.
  panel->GetGameObject().AddComponent<CameraSet>();
  EXPECT_EQ(canvas->WorldCamera.Get(), main);
  // On an object with no canvas it does nothing.
  EXPECT_NE(eng::CreateGameObject("plain")->AddComponent<CameraSet>(), nullptr);
}

TEST_F(PresentationTest, ScrollerSlidesTheTextureRectangleAndKeepsItsSize) {
  eng::RectTransform* back = eng::CreateUiObject("background", nullptr);
  auto* image = back->GetGameObject().AddComponent<eng::Image>();
  image->UvRect = {0.f, 0.f, 2.f, 3.f};
  auto* scroller = back->GetGameObject().AddComponent<Scroller>();
  scroller->x = 0.3f;
  scroller->y = -0.6f;
  // In 0.5 s the offsets move by 0.3 × 0.5 = 0.15 and -0.6 × 0.5 = -0.3. Wrapping keeps the offset
  // from growing without limit, which would cost float precision over a long session.
  Frames(30);  // 0.5 s
  EXPECT_NEAR(image->UvRect.X, 0.15f, 1e-4f);
  EXPECT_NEAR(image->UvRect.Y, 0.7f, 1e-4f) << "-0.3 is the same repeat as 0.7";
  EXPECT_FLOAT_EQ(image->UvRect.Width, 2.f);
  EXPECT_FLOAT_EQ(image->UvRect.Height, 3.f);
}

}  // namespace
}  // namespace mk::test
