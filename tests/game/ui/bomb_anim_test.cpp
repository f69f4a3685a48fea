/*
 * Runs a bomb's fuse as a coroutine and checks its ticking sounds, growth, flash, blast and final
 * shrinking. The fixture builds a bomb with a body, a mesh and a shine object, and records the two
 * fuse sounds in the order they play. A second object awaits the fuse, so the routine's owner is
 * not the bomb and can outlive it. The tests then step frames and compare the recorded times, the
 * transforms and the material with the expected schedule.
 */
#include "game/ui/AnimBombExplode.h"

#include "FeedbackFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Waits.h"
#include "game/ui/FeedbackPresets.h"

namespace mk::test {
namespace {

using N = FeedbackNames;

// Runs a bomb's fuse from another component, as the booster unit does.
class FuseRunner : public eng::Component {
 public:
  // The callback and the return from the await are noted separately: `ended` counts callbacks,
  // while `finished` turns true only once the awaited fuse has returned control.
  eng::Routine RunIe(eng::Ref<AnimBombExplode> bomb) {
    co_await bomb->ActionPlayIe([this] { ++ended; });
    finished = true;
  }
  int ended = 0;
  bool finished = false;
};

class BombAnimTest : public FeedbackTest {
 protected:
  BombAnimTest() {
    BuildFeedbackController();
    Record(N::BombExplodeTimer);
    Record(N::BombExplode);
    shared = eng::Material::Create({0.2f, 0.2f, 0.2f, 1.f});
    // The bomb wakes when this scope closes, after its body, mesh and shine have been assigned.
    // The shine is created active, and the first test expects it to be off by then.
    eng::BuildScope scope;
    bombObject = eng::CreateGameObject("bomb");
    body = eng::CreateGameObject("body", &bombObject->GetTransform());
    body->GetTransform().SetLocalScale(eng::Vec3(0.8f));
    eng::GameObject* mesh = eng::CreateGameObject("mesh", &body->GetTransform());
    renderer = mesh->AddComponent<eng::MeshRenderer>(nullptr, shared);
    shine = eng::CreateGameObject("shine", &bombObject->GetTransform());
    bomb = bombObject->AddComponent<AnimBombExplode>();
    bomb->animParent = body;
    bomb->animObjects.push_back({mesh});
    bomb->shineParticle = shine;
    runner = eng::CreateGameObject("booster")->AddComponent<FuseRunner>();
  }

  std::shared_ptr<eng::Material> shared;  // also drawn by other bombs
  eng::GameObject* bombObject = nullptr;
  eng::GameObject* body = nullptr;
  eng::GameObject* shine = nullptr;
  eng::MeshRenderer* renderer = nullptr;
  AnimBombExplode* bomb = nullptr;
  FuseRunner* runner = nullptr;
};

TEST_F(BombAnimTest, FuseTicksNineTimesGrowsAndFlashesThenBlastsAndShrinksAway) {
  EXPECT_FALSE(shine->ActiveSelf());
  Frames(1);
  const double start = eng::Time::Seconds();
  runner->StartRoutine(runner->RunIe(bomb));
  bool flashedOff = false;
  while (!runner->finished && eng::Time::Seconds() - start < 2.0) {
    Frames(1);
    // A zero flash counts only after the first tick, since the material may show no flash before
    // the fuse has begun.
    flashedOff = flashedOff || (renderer->SharedMaterial->Flash() == 0.f && Count(N::BombExplodeTimer) > 0);
  }
  ASSERT_TRUE(runner->finished);
  EXPECT_EQ(runner->ended, 1);
  // Nine ticks and one blast make ten sounds. Nine ticks have eight gaps between them: 6 × 0.08 +
  // 2 × 0.04 = 0.56 s.
  ASSERT_EQ(played.size(), 10u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(played[static_cast<std::size_t>(i)].name, "BombExplodeTimer");
  EXPECT_EQ(played.back().name, "BombExplode");
  // The fuse keeps its 0.625 s at 60 fps: each step lands on the first frame at or past its time.
  EXPECT_NEAR(played.back().time - start, 0.625, 1.5 * kFrame);
  EXPECT_NEAR(played[8].time - played[0].time, 0.56, 1.5 * kFrame);  // six 0.08 s ticks, two of 0.04 s

  EXPECT_TRUE(shine->ActiveSelf());
  EXPECT_NEAR(body->GetTransform().LocalPosition().y, 0.5f, 1e-5f);
  Frames(2);
  const eng::Vec3 grown = body->GetTransform().LocalScale();
  // The growth is added to the body's own scale, not multiplied: 0.8 + 0.45 = 1.25.
  EXPECT_NEAR(grown.x, 0.8f + 0.45f, 1e-4f);
  EXPECT_NEAR(grown.z, 0.8f + 0.45f, 1e-4f);
  EXPECT_TRUE(flashedOff);
  EXPECT_FLOAT_EQ(renderer->SharedMaterial->GetFloat("_TextureImpact"), 1.f);
  // The renderer must have swapped in a material of its own. Writing the flash to the shared one
  // would light up every bomb that draws with it.
  EXPECT_NE(renderer->SharedMaterial, shared) << "the flash is this bomb's own";
  EXPECT_FLOAT_EQ(shared->GetFloat("_TextureImpact"), 0.f);

  Frames(15);  // 0.25 s
  // The shrinking is applied to the bomb's root object, so it takes the grown body and the shine
  // with it.
  EXPECT_NEAR(bombObject->GetTransform().LocalScale().x, 0.f, 1e-6f);
}

TEST_F(BombAnimTest, ABombDestroyedMidFuseStopsQuietly) {
  Frames(1);
  runner->StartRoutine(runner->RunIe(bomb));
  Frames(12);
  const int ticks = Count(N::BombExplodeTimer);
  EXPECT_GT(ticks, 0);
  // The runner's routine is still waiting on the fuse when the bomb goes. The 60 frames after it
  // are 1 s, longer than the whole 0.625 s fuse, so a tick, blast or callback that survived would
  // show up.
  eng::DestroyImmediate(bombObject);
  Frames(60);
  EXPECT_EQ(Count(N::BombExplodeTimer), ticks);
  EXPECT_EQ(Count(N::BombExplode), 0);
  EXPECT_EQ(runner->ended, 0);
}

TEST_F(BombAnimTest, TheBaseAnimationEndsAtOnceAndTakesAFrame) {
  auto* plain = eng::CreateGameObject("plain")->AddComponent<StaticAnim>();
  int ended = 0;
  const auto handle = runner->StartRoutine(plain->ActionPlayIe([&] { ++ended; }));
  // A routine runs up to its first wait inside StartRoutine, so the callback has already come
  // before any frame. The routine itself stays alive until a later frame resumes it.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(engine.Routines().IsRunning(handle));
  Frames(2);
  EXPECT_FALSE(engine.Routines().IsRunning(handle));
}

}  // namespace
}  // namespace mk::test
