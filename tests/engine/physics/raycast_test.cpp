/*
 * Puts colliders in a scene and checks what rays and spheres find, filtered by layer, trigger
 * setting and enabled or active state, and how a collider's world shape follows its transform. The
 * fixture supplies the engine and a helper that places one collider per object. No frame is run in
 * between, so a query has to see a moved, resized or re-enabled collider at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace eng {
namespace {

constexpr int kObstacles = 8;
constexpr int kTowers = 9;

// A new fixture is made for each test, so each has its own Engine, created before any object is
// placed.
class RaycastTest : public testing::Test {
 protected:
  // GetMask finds layers by name, so the names have to exist before a test body runs.
  void SetUp() override {
    Layers::Set(kObstacles, "Obstacles");
    Layers::Set(kTowers, "Towers");
  }

  // Position and layer are set before the collider is added; the collider is returned so that a
  // test can shape or disable it.
  template <class C>
  C* Put(const char* name, const Vec3& at, int layer) {
    GameObject* go = CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    go->SetLayer(layer);
    return go->AddComponent<C>();
  }

  Engine _engine;
};

// Along +z from z = -10, closer colliders are skipped for their layer, their
// disabled flag or their inactive object; the first seen one is hit.
TEST_F(RaycastTest, NearestOnTheMaskWithItsPoint) {
  Put<SphereCollider>("otherLayer", {0.f, 0.f, -8.f}, kTowers);
  BoxCollider* disabled = Put<BoxCollider>("disabled", {0.f, 0.f, -6.f}, kObstacles);
  disabled->SetEnabled(false);
  Put<BoxCollider>("inactive", {0.f, 0.f, -4.f}, kObstacles)->GetGameObject().SetActive(false);
  BoxCollider* target = Put<BoxCollider>("target", {0.f, 0.f, 0.f}, kObstacles);
  target->Size = {2.f, 2.f, 2.f};
  target->Center = {0.f, 0.f, 0.5f};  // front face at z = -0.5
  SphereCollider* far = Put<SphereCollider>("far", {0.f, 0.f, 5.f}, kObstacles);

  const Ray ray({0.f, 0.f, -10.f}, Vectors::Forward);
  const LayerMask mask = LayerMask::GetMask({"Obstacles"});
  const auto hit = Physics::Raycast(ray, 100.f, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider, target);
  // The box is 2 deep around z = 0.5, so its front face is at 0.5 - 1 = -0.5, which is 9.5 from
  // the origin of the ray at -10.
  EXPECT_NEAR(hit->Distance, 9.5f, 1e-5f);
  EXPECT_NEAR(hit->Point.z, -0.5f, 1e-5f);
  EXPECT_NEAR(hit->Normal.z, -1.f, 1e-5f);

  // The hits come nearest first, and the same filters apply as for the single ray.
  const auto all = Physics::RaycastAll(ray, 100.f, mask);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].Collider, target);
  EXPECT_EQ(all[1].Collider, far);
  // The face is 9.5 away, so a reach of 9.4 stops just short of it.
  EXPECT_FALSE(Physics::Raycast(ray, 9.4f, mask));
  // Everything but "Ignore Raycast" by default: the other layer is nearest.
  EXPECT_EQ(Physics::Raycast(ray)->Collider->GetGameObject().Name(), "otherLayer");

  // Re-enabled, the disabled box is seen again.
  disabled->SetEnabled(true);
  // At z = -6 this box stands in front of the target, so it becomes the nearest hit.
  EXPECT_EQ(Physics::Raycast(ray, 100.f, mask)->Collider, disabled);
}

TEST_F(RaycastTest, TriggersAreSeenUnlessIgnoredAndIgnoreRaycastIsSkipped) {
  Put<SphereCollider>("trigger", {0.f, 0.f, 0.f}, kObstacles)->IsTrigger = true;
  Put<SphereCollider>("hidden", {0.f, 0.f, 1.f}, Layers::kIgnoreRaycast);
  Put<SphereCollider>("solid", {0.f, 0.f, 2.f}, kObstacles);
  const Ray ray({0.f, 0.f, -10.f}, Vectors::Forward);
  EXPECT_EQ(Physics::Raycast(ray)->Collider->GetGameObject().Name(), "trigger");
  EXPECT_EQ(Physics::Raycast(ray, kInfinity, LayerMask::DefaultRaycastLayers(), QueryTriggers::Ignore)
                ->Collider->GetGameObject()
                .Name(),
            "solid");
  // The trigger and the solid sphere; the one on the Ignore Raycast layer is left out by the
  // default mask.
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
  EXPECT_FALSE(Physics::Raycast(Ray({0.f, 0.f, -10.f}, Vec3(0.f))));  // no direction, no hit
}

TEST_F(RaycastTest, OverlapSphereIsExactAgainstTurnedBoxes) {
  BoxCollider* box = Put<BoxCollider>("box", {0.f, 0.f, 0.f}, kObstacles);
  box->Size = Vec3(2.f);
  box->GetTransform().SetEulerAngles({0.f, 45.f, 0.f});
  SphereCollider* ball = Put<SphereCollider>("ball", {3.f, 0.f, 0.f}, kTowers);
  // Inside the box's AABB corner but 0.556 off its face.
  EXPECT_TRUE(Physics::OverlapSphere({1.1f, 0.f, 1.1f}, 0.3f).empty());
  // Along the turned face's normal the point is 1.1 x 1.414 = 1.556 from the centre, and the face
  // is at 1, leaving 0.556: out of reach for 0.3, within reach for 0.6. A test against the AABB
  // alone, which extends to 1.414 on x and z, would wrongly accept both.
  EXPECT_EQ(Physics::OverlapSphere({1.1f, 0.f, 1.1f}, 0.6f), std::vector<Collider*>{box});
  // The box's corner points at +x and reaches 1.414, so it is 0.586 from the sphere's centre.
  EXPECT_EQ(Physics::OverlapSphere({2.f, 0.f, 0.f}, 1.f), (std::vector<Collider*>{box, ball}));
  EXPECT_EQ(Physics::OverlapSphere({2.f, 0.f, 0.f}, 1.f, LayerMask::FromLayer(kTowers)),
            std::vector<Collider*>{ball});
  LogCapture log;
  // A negative radius finds nothing, even at the centre of the box, and logs one line.
  EXPECT_TRUE(Physics::OverlapSphere({0.f, 0.f, 0.f}, -1.f).empty());
  EXPECT_EQ(log.Lines().size(), 1u);
}

// World shape from the transform: lossy scale, parent rotation and centre offset.
TEST_F(RaycastTest, ColliderShapeFollowsTheTransform) {
  GameObject* parent = CreateGameObject("parent");
  parent->GetTransform().SetLocalScale({2.f, 3.f, -4.f});
  GameObject* child = CreateGameObject("child", &parent->GetTransform());
  SphereCollider* ball = child->AddComponent<SphereCollider>(0.5f);
  // The parent's scale is (2, 3, -4), so the radius is 0.5 x 4 = 2. Without the absolute value 3
  // would win and give 1.5.
  EXPECT_NEAR(ball->GetBounds().Extents.x, 2.f, 1e-5f);  // radius x the largest |axis|

  GameObject* turned = CreateGameObject("turned");
  turned->GetTransform().SetPosition({10.f, 0.f, 0.f});
  turned->GetTransform().SetEulerAngles({0.f, 45.f, 0.f});
  BoxCollider* box = turned->AddComponent<BoxCollider>(Vec3(2.f, 2.f, 2.f));
  const Bounds b = box->GetBounds();
  // Turned by 45 degrees, each half size of 1 adds 0.7071 to x, which makes 1.4142; y is the axis
  // of the turn and keeps its 1.
  EXPECT_NEAR(b.Extents.x, 1.41421356f, 1e-5f);
  EXPECT_NEAR(b.Extents.y, 1.f, 1e-5f);
  EXPECT_NEAR(b.Center.x, 10.f, 1e-5f);

  struct Case {
    Vec3 p, want;
  };
  // For (12, 0, 2) the offset (2, 0, 2) runs along a face normal, and the face is 1 out, at 0.7071
  // on x and z. A point inside comes back unchanged.
  const Case cases[] = {
      {{13.f, 0.f, 0.f}, {11.41421356f, 0.f, 0.f}},          // towards a corner
      {{12.f, 0.f, 2.f}, {10.70710678f, 0.f, 0.70710678f}},  // square to a face
      {{10.2f, 0.5f, 0.1f}, {10.2f, 0.5f, 0.1f}},            // inside
      {{10.f, 5.f, 0.f}, {10.f, 1.f, 0.f}},
  };
  for (const Case& c : cases) {
    const Vec3 got = box->ClosestPoint(c.p);
    EXPECT_NEAR(glm::length(got - c.want), 0.f, 1e-4f) << c.p.x << "," << c.p.y << "," << c.p.z;
  }
  // The ball has a world radius of 2 around the origin, so the point above it maps to y = 2.
  EXPECT_NEAR(glm::length(ball->ClosestPoint({0.f, 10.f, 0.f}) - Vec3(0.f, 2.f, 0.f)), 0.f, 1e-5f);
}

}  // namespace
}  // namespace eng
