/*
 * Checks transform values through parent chains, reparenting, path lookup and the Euler angle
 * convention. Transforms belong to game objects, so the fixture keeps an engine alive while they
 * are used. Results are compared with a tolerance because rotations leave small rounding errors.
 * The angle tests at the end work on plain quaternions and need no engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace {

void ExpectNear(const eng::Vec3& a, const eng::Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct TransformTest : ::testing::Test {
  eng::Engine engine;
  eng::Transform& Make(const char* name, eng::Transform* parent = nullptr) {
    return eng::CreateGameObject(name, parent)->GetTransform();
  }
};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
  eng::Transform& p = Make("p");
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalEulerAngles({0, 90, 0});
  p.SetLocalScale({2, 2, 2});
  eng::Transform& c = Make("c", &p);
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to (2,
  // 0, 0) and moves to (12, 0, 0).
  c.SetLocalPosition({0, 0, 1});
  // +z of the parent points to world +x after a 90 degree turn about y.
  ExpectNear(c.Position(), {12, 0, 0});
  ExpectNear(p.TransformPoint({0, 0, 1}), {12, 0, 0});
  ExpectNear(p.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(c.LossyScale(), {2, 2, 2});
  // Moving the parent moves the cached world value of the child.
  p.SetLocalPosition({0, 5, 0});
  ExpectNear(c.Position(), {2, 5, 0});
}

TEST_F(TransformTest, SetParentKeepingOrResettingWorldPosition) {
  eng::Transform& p = Make("p");
  p.SetPosition({3, 0, 0});
  p.SetEulerAngles({0, 180, 0});
  eng::Transform& a = Make("a");
  a.SetPosition({1, 2, 3});
  a.SetParent(&p, true);
  ExpectNear(a.Position(), {1, 2, 3});
  // The offset from the parent is (1, 2, 3) - (3, 0, 0) = (-2, 2, 3); undoing the half turn about
  // y negates x and z.
  ExpectNear(a.LocalPosition(), {2, 2, -3});

  eng::Transform& b = Make("b");
  b.SetPosition({1, 2, 3});
  b.SetParent(&p, false);
  ExpectNear(b.LocalPosition(), {1, 2, 3});
  // Here the old position is kept as the local one: the half turn gives (-1, 2, -3), and adding
  // the parent's (3, 0, 0) gives (2, 2, -3).
  ExpectNear(b.Position(), {2, 2, -3});

  // Leaving out the flag keeps the world position. Afterwards only b is still a child of p.
  a.SetParent(nullptr);
  ExpectNear(a.Position(), {1, 2, 3});
  EXPECT_EQ(p.ChildCount(), 1);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
  eng::Transform& t = Make("t");
  t.SetPosition({0, 10, -10});
  t.LookAt(eng::Vec3{0, 0, 0});
  ExpectNear(t.Forward(), glm::normalize(eng::Vec3{0, -1, 1}));
  // Forward alone would allow any roll about the view line; up and right pin it down.
  EXPECT_GT(t.Up().y, 0.f);
  ExpectNear(t.Right(), {1, 0, 0});
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
  eng::Transform& root = Make("root");
  eng::Transform& a = Make("a", &root);
  Make("b", &root);
  Make("leaf", &a);
  ASSERT_NE(root.Find("a/leaf"), nullptr);
  EXPECT_EQ(root.Find("a/leaf")->GetGameObject().Name(), "leaf");
  EXPECT_EQ(root.Find("b/leaf"), nullptr);
  a.SetAsLastSibling();
  EXPECT_EQ(root.GetChild(0)->GetGameObject().Name(), "b");
  EXPECT_EQ(a.GetSiblingIndex(), 1);
}

struct EulerCase {
  eng::Vec3 degrees;
};
class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ToEulerInvertsEuler) {
  const eng::Quat q = eng::Euler(GetParam().degrees);
  const eng::Quat back = eng::Euler(eng::ToEuler(q));
  // Compares rotations, not degrees: q and -q are the same rotation, hence the absolute value.
  // With x at 90 or 270 several angle triples describe one rotation, so the degrees may come back
  // different.
  EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 45, 60}},
                                           EulerCase{{-20, 200, 10}}, EulerCase{{90, 30, 0}},
                                           EulerCase{{270, 0, 45}}, EulerCase{{0, 359, 0}}));

TEST(Euler, OrderIsZThenXThenY) {
  // A point on +z tilted down by x then turned by y.
  const eng::Vec3 p = eng::Euler({90, 90, 0}) * eng::Vec3{0, 0, 1};
  // The x turn takes +z to -y, which the y turn leaves alone. With y first, +z would go to +x and
  // stay there.
  ExpectNear(p, {0, -1, 0});
  const eng::Vec3 q = eng::Euler({0, 90, 90}) * eng::Vec3{1, 0, 0};
  // The z turn takes +x to +y, which the y turn leaves alone; with y first the result would be -z.
  ExpectNear(q, {0, 1, 0});
}

}  // namespace
