/*
 * Checks that the camera's conversions between world, screen, viewport and rays undo or confirm
 * one another, and that its matrices give the same answers. The parameterised tests run once in
 * perspective and once in orthographic projection, from a tilted pose that would expose swapped
 * axes or signs. The remaining tests cover how the main camera is chosen and the rules for screen
 * size and safe area. Screen state is shared by the whole process, so tests that depend on it
 * reset it first.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Takes away the part of the offset that runs along the ray; what remains is the perpendicular
// distance. The direction must have length 1, and points behind the origin are measured too.
float DistanceToRay(const Ray& ray, const Vec3& p) {
  const Vec3 d = p - ray.Origin();
  return glm::length(d - ray.Direction() * glm::dot(d, ray.Direction()));
}

class CameraTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Screen::Reset();
    GameObject* go = CreateGameObject("cam");
    go->GetTransform().SetPosition({1.f, 8.f, -6.f});
    go->GetTransform().SetEulerAngles({50.f, 20.f, 5.f});
    _cam = go->AddComponent<Camera>();
    _cam->Orthographic = GetParam();
  }

  // Built before SetUp runs, so the engine already exists when the camera object is created.
  Engine _engine;
  Camera* _cam = nullptr;
};

// Points in view, near and far, off-centre: to the screen and back.
TEST_P(CameraTest, ScreenRoundTripsAndRaysThroughThePoint) {
  const Transform& t = _cam->GetTransform();
  for (const Vec3 local : {Vec3(0.f, 0.f, 5.f), Vec3(1.5f, -2.f, 12.f), Vec3(-3.f, 4.f, 40.f)}) {
    const Vec3 world = t.Position() + t.Rotation() * local;
    const Vec3 screen = _cam->WorldToScreenPoint(world);
    // The z of a screen point is the distance in front of the camera in world units, not a 0..1
    // depth, which is what makes the way back possible.
    EXPECT_NEAR(screen.z, local.z, 1e-3f);
    EXPECT_LT(glm::length(_cam->ScreenToWorldPoint(screen) - world), 1e-3f);
    const Ray ray = _cam->ScreenPointToRay(Vec2(screen));
    EXPECT_LT(DistanceToRay(ray, world), 1e-3f);
    // DistanceToRay treats the ray as an endless line, so this adds that the point lies ahead of
    // the origin.
    EXPECT_GT(glm::dot(world - ray.Origin(), ray.Direction()), 0.f);
    const Vec3 viewport = _cam->WorldToViewportPoint(world);
    EXPECT_NEAR(viewport.x * Screen::Width(), screen.x, 1e-2f);
    EXPECT_LT(glm::length(_cam->ViewportToWorldPoint(viewport) - world), 1e-3f);
  }
}

TEST_P(CameraTest, ScreenCentreRayGoesAlongForwardFromTheNearPlane) {
  const Ray ray = _cam->ScreenPointToRay({Screen::Width() / 2.f, Screen::Height() / 2.f});
  const Transform& t = _cam->GetTransform();
  EXPECT_LT(glm::length(ray.Direction() - t.Forward()), 1e-5f);
  // The ray starts on the near plane, not at the camera's own position.
  EXPECT_LT(glm::length(ray.Origin() - (t.Position() + t.Forward() * _cam->NearClipPlane)), 1e-4f);
  // Bottom-left of the screen is bottom-left of the view.
  const Vec3 corner = _cam->ScreenToWorldPoint({0.f, 0.f, 10.f});
  // The conjugate of a unit quaternion is its inverse, so this turns the world offset into camera
  // axes, where left and down are negative.
  const Vec3 local = glm::conjugate(t.Rotation()) * (corner - t.Position());
  EXPECT_LT(local.x, 0.f);
  EXPECT_LT(local.y, 0.f);
}

// The renderer's matrices put points where WorldToScreenPoint says, and map
// the clip planes to OpenGL's -1 and +1.
TEST_P(CameraTest, MatricesAgreeWithTheConversions) {
  const Transform& t = _cam->GetTransform();
  const Mat4 viewProj = _cam->ProjectionMatrix() * _cam->ViewMatrix();
  const Vec3 world = t.Position() + t.Rotation() * Vec3(2.f, 1.f, 15.f);
  const Vec4 clip = viewProj * Vec4(world, 1.f);
  // Dividing by w applies the perspective; coordinates in view then run from -1 to 1.
  const Vec3 ndc = Vec3(clip) / clip.w;
  const Vec3 screen = _cam->WorldToScreenPoint(world);
  // Maps -1..1 to pixels: 0 becomes half the width and 1 the full width.
  EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * Screen::Width(), screen.x, 1e-2f);
  EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * Screen::Height(), screen.y, 1e-2f);
  for (const auto& [depth, want] :
       {std::pair{_cam->NearClipPlane, -1.f}, std::pair{_cam->FarClipPlane, 1.f}}) {
    const Vec4 c = viewProj * Vec4(t.Position() + t.Forward() * depth, 1.f);
    EXPECT_NEAR(c.z / c.w, want, 1e-3f);
  }
  // A point one unit ahead must come out at Vectors::Forward, so the view matrix keeps the
  // engine's forward direction and does not flip z.
  EXPECT_LT(glm::length(Vec3(_cam->ViewMatrix() * Vec4(t.Position() + t.Forward(), 1.f)) - Vectors::Forward),
            1e-5f);
}

std::string ProjectionName(const testing::TestParamInfo<bool>& p) {
  return p.param ? "Orthographic" : "Perspective";
}
INSTANTIATE_TEST_SUITE_P(Projection, CameraTest, testing::Bool(), ProjectionName);

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
  Engine engine;
  auto make = [](const char* name, const char* tag, float depth) {
    GameObject* go = CreateGameObject(name);
    go->SetTag(tag);
    auto* c = go->AddComponent<Camera>();
    c->Depth = depth;
    return c;
  };
  Camera* ui = make("ui", "Untagged", 5.f);
  // The untagged camera is enabled, yet it does not count as main.
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = make("first", "MainCamera", 0.f);
  // Its lower depth must not make it main; depth matters only for the order of AllCameras.
  Camera* second = make("second", "MainCamera", -1.f);
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), first);  // creation order, not enable order
  // Sorted by depth, lowest first: -1, 0, 5.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{second, first, ui}));
  DestroyImmediate(&first->GetGameObject());
  EXPECT_EQ(Camera::Main(), second);
}

TEST(Screen, DefaultsAndRefusals) {
  Screen::Reset();
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(Screen::Height(), 960);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0.f, 0.f, 540.f, 960.f}));
  LogCapture log;
  // A size with a zero side is refused with one log line, and the old size stays.
  Screen::SetSize(0, 100);
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(log.Lines().size(), 1u);
  Screen::SetSafeArea({0.f, 40.f, 540.f, 880.f});
  Screen::SetSize(1080, 1920);  // a new size drops the old safe area
  EXPECT_EQ(Screen::SafeArea(), (Rect{0.f, 0.f, 1080.f, 1920.f}));
  // Leaves the default size behind for whatever test runs next in this process.
  Screen::Reset();
}

}  // namespace
}  // namespace eng
