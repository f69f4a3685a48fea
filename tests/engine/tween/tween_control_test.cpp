/*
 * Covers what a caller can do with a tween besides choosing its target value: delays, loops,
 * pause, kill, complete, time scale, and calls that act on all tweens of one target. The tests
 * advance the engine frame by frame and look at the values written, at handles, and at logs filled
 * by callbacks, since much of the contract is about which callbacks fire, in what order and on
 * which frame. Maker lets a test create tweens from inside a frame, and the last test uses engines
 * of its own to try handles whose tween is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {
using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Vec3;

// Makes tweens from the frame's hooks, to pin down which phase they first move in.
struct Maker : eng::Component {
  std::function<void()> onUpdate, onLateUpdate;
  void Update() override {
    // The hook is emptied before it is called, so it runs once however many frames follow, and it
    // could install a new one without that being wiped.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void LateUpdate() override {
    if (onLateUpdate) std::exchange(onLateUpdate, nullptr)();
  }
};

TEST_F(TweenTest, FirstStepDependsOnWhenInTheFrameATweenIsMade) {
  float a = 0.f, b = 0.f, c = 0.f;
  Tween fromUpdate, fromLate, fromComplete;
  auto* maker = box->AddComponent<Maker>();
  maker->onUpdate = [&] {
    fromUpdate = Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    // A zero-length tween completes in its first step, so its callback creates fromComplete in the
    // middle of the tween phase.
    Tween::To([] { return 0.f; }, [](float) {}, 1.f, 0.f).OnComplete([&] {
      fromComplete = Tween::To([&] { return c; }, [&](float v) { c = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    });
  };
  maker->onLateUpdate = [&] {
    fromLate = Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f).SetEase(Ease::Linear);
  };
  Frames(1);
  // Tweens step after Update and before LateUpdate. One made in Update moves in the same frame,
  // while those made in LateUpdate or by another tween's callback first move in the next.
  EXPECT_FLOAT_EQ(fromUpdate.Elapsed(), kFrame);
  EXPECT_FLOAT_EQ(a, kFrame);
  EXPECT_TRUE(fromLate.IsActive());
  EXPECT_EQ(fromLate.Elapsed(), 0.f);
  EXPECT_TRUE(fromComplete.IsActive());
  EXPECT_EQ(fromComplete.Elapsed(), 0.f);
  Frames(1);
  EXPECT_FLOAT_EQ(fromUpdate.Elapsed(), 2 * kFrame);
  EXPECT_FLOAT_EQ(b, kFrame);
  EXPECT_FLOAT_EQ(c, kFrame);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<std::pair<int, float>> xAtFrame;  // 0.5 s per loop, 0 -> 10
  };
  // A loop takes 30 frames. At frame 45 the second loop is half done: yoyo is on its way back at
  // 5, restart is at 5 again, and incremental builds on the first loop's 10 to reach 15. On the
  // boundary at frame 30 the end value 10 shows, even for restart.
  const Case cases[] = {
      {LoopType::Yoyo, 2, {{15, 5.f}, {30, 10.f}, {45, 5.f}, {60, 0.f}}},
      {LoopType::Restart, 2, {{15, 5.f}, {30, 10.f}, {45, 5.f}, {60, 10.f}}},
      {LoopType::Incremental, 3, {{30, 10.f}, {45, 15.f}, {90, 30.f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    tr.SetPosition(Vec3(0.f));
    int completions = 0;
    Tween::MoveX(tr, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
      ++completions;
    });
    int frame = 0;
    for (const auto& [at, x] : c.xAtFrame) {
      // The listed frames count from the start of the case, so only the difference from the last
      // stop is run.
      Frames(at - frame);
      frame = at;
      EXPECT_NEAR(tr.Position().x, x, 1e-4f) << "frame " << at;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(tr));
  }
  // Endless yoyo keeps going; Complete stops it at the end of the loop under way.
  tr.SetPosition(Vec3(0.f));
  Tween endless = Tween::MoveX(tr, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // 600 frames are exactly 20 loops, an even number, so the next one runs forward and ends at 10.
  Frames(600);
  EXPECT_TRUE(endless.IsPlaying());
  Frames(10);  // in a forward loop, a third of the way
  endless.Complete();
  EXPECT_EQ(tr.Position().x, 10.f);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
  bool started = false;
  Tween t =
      Tween::MoveX(tr, 10.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { started = true; });
  Frames(14);
  EXPECT_FALSE(started);
  EXPECT_EQ(t.Elapsed(), 0.f);
  tr.SetPosition({4.f, 0.f, 0.f});  // moved while waiting: the tween starts from here
  Frames(1);
  EXPECT_TRUE(started);  // the delay is over at 0.25 s
  // The step that ends the delay only reads the start value and leaves x at 4. After 15 more
  // frames x is half way from 4 to 10, at 7.
  EXPECT_EQ(tr.Position().x, 4.f);
  Frames(15);
  EXPECT_NEAR(tr.Position().x, 7.f, 1e-4f);
  Frames(15);
  EXPECT_EQ(tr.Position().x, 10.f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  std::vector<std::string> log;
  auto make = [&](const char* name, float to) {
    return Tween::To([] { return 0.f; }, [](float) {}, to, 1.f)
        .OnComplete([&log, name] { log.push_back(std::string(name) + " complete"); })
        .OnKill([&log, name] { log.push_back(std::string(name) + " kill"); });
  };
  Tween killed = make("a", 1.f);
  // SetRelative makes 8 an offset from the start value, and that is not read until the tween
  // begins. The position set below therefore counts: 2 + 8 = 10.
  Tween completed = Tween::MoveX(tr, 8.f, 1.f).SetRelative().OnKill([&] { log.push_back("b kill"); });
  Tween::Scale(tr, 5.f, 1.f).OnComplete([&] { log.push_back("c complete"); });
  make("d", 1.f);
  tr.SetPosition({2.f, 0.f, 0.f});
  completed.Kill(true);  // before its first step: reads the start, then ends
  EXPECT_EQ(tr.Position().x, 10.f);
  Frames(10);
  const Vec3 scaleNow = tr.LocalScale();
  killed.Kill();
  killed.Kill(true);  // dead: harmless
  Tween::Kill(tr);    // the scale tween, without completing
  Frames(5);
  EXPECT_EQ(tr.LocalScale(), scaleNow);
  // Only d is left by now; a and the scale tween were killed above and b has ended.
  EXPECT_EQ(Tween::KillAll(true), 1);
  // Completing through Kill(true) fires OnComplete before OnKill. A plain kill fires OnKill alone,
  // so there is no "a complete" or "c complete".
  EXPECT_EQ(log, (std::vector<std::string>{"b kill", "a kill", "d complete", "d kill"}));
  EXPECT_EQ(engine.Tweens().Count(), 0u);
}

TEST_F(TweenTest, ByTargetCalls) {
  eng::GameObject* other = eng::CreateGameObject("other");
  auto* maker = other->AddComponent<Maker>();
  float v = 0.f;
  Tween::MoveX(tr, 1.f, 1.f);
  Tween::Scale(tr, 2.f, 1.f);
  Tween::MoveX(other->GetTransform(), 1.f, 1.f);
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f, maker);
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).SetTarget(box);

  // Three because a transform and its game object count as the same target: the two transform
  // tweens plus the one given box by SetTarget.
  EXPECT_EQ(Tween::Pause(tr), 3);
  EXPECT_TRUE(Tween::IsTweening(tr));
  // A paused tween still counts as tweening unless only playing ones are asked for.
  EXPECT_FALSE(Tween::IsTweening(tr, /*playingOnly*/ true));
  Frames(6);
  EXPECT_EQ(tr.Position().x, 0.f);
  EXPECT_EQ(Tween::Play(box), 3);
  Frames(6);
  EXPECT_GT(tr.Position().x, 0.f);

  // Only the tween bound to the component itself; the move on the same object's transform is left
  // alone, as the check further down shows.
  EXPECT_EQ(Tween::Kill(maker), 1);
  EXPECT_EQ(Tween::Kill(tr, true), 3);
  EXPECT_EQ(tr.Position().x, 1.f);
  EXPECT_FALSE(Tween::IsTweening(box));
  EXPECT_TRUE(Tween::IsTweening(other->GetTransform()));
  // A null target matches nothing and returns 0.
  EXPECT_EQ(Tween::Kill(nullptr), 0);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  eng::GameObject* owner = eng::CreateGameObject("owner");
  auto* maker = owner->AddComponent<Maker>();
  int callbacks = 0;
  float v = 0.f;
  Tween move = Tween::MoveX(tr, 5.f, 1.f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  Tween fade =
      Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f, maker).OnKill([&] { ++callbacks; });
  Tween paused = Tween::Scale(tr, 2.f, 1.f);
  // Paused as well, to show that a tween that is not being advanced is still dropped once its
  // target is gone.
  paused.Pause();
  Frames(5);
  eng::Destroy(box);
  eng::Destroy(owner);
  Frames(1);  // destroyed at the end of this frame
  // The objects still exist while this frame's tweens step, so the handles stay active until the
  // next frame finds the targets gone.
  EXPECT_TRUE(move.IsActive());
  Frames(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(paused.IsActive());
  move.Complete();  // dead: harmless
  // Neither OnComplete nor OnKill runs when a target dies, so callbacks need not expect to be told
  // about it.
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(engine.Tweens().Count(), 0u);
}

TEST_F(TweenTest, TimeScaleAndUnscaledUpdate) {
  struct Case {
    float timeScale;
    bool unscaled;
    int framesToEnd;  // a 0.5 s tween; -1: frozen
  };
  // At double speed 0.5 s passes in 15 frames instead of 30, and at scale 0 it never does.
  // Unscaled tweens take 30 frames whatever the scale.
  for (const Case c :
       {Case{2.f, false, 15}, Case{0.f, false, -1}, Case{0.f, true, 30}, Case{0.5f, true, 30}}) {
    SCOPED_TRACE(std::to_string(c.timeScale) + (c.unscaled ? " unscaled" : ""));
    eng::Time::SetTimeScale(c.timeScale);
    tr.SetPosition(Vec3(0.f));
    Tween t = Tween::MoveX(tr, 1.f, 0.5f).SetUpdate(c.unscaled);
    if (c.framesToEnd < 0) {
      Frames(120);
      EXPECT_EQ(tr.Position().x, 0.f);
      // A frozen tween would never end by itself and would go on to drive the same transform in
      // the next case.
      t.Kill();
      continue;
    }
    Frames(c.framesToEnd - 1);
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tr.Position().x, 1.f);
  }
}

TEST_F(TweenTest, CallbacksMayCreateKillAndCompleteTweens) {
  std::vector<std::string> log;
  float a = 0.f;
  Tween other = Tween::Scale(tr, 4.f, 1.f).OnComplete([&] { log.push_back("other complete"); });
  Tween victim = Tween::MoveY(tr, 4.f, 1.f).OnKill([&] { log.push_back("victim kill"); });
  // Declared before it is assigned so that its own callbacks can refer to it.
  Tween self;
  self = Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f)
             .OnUpdate([&] {
               if (self.Elapsed() < 0.05f) return;
               self.Complete();  // from inside its own step
               self.Kill();
               other.Complete();
               victim.Kill();
               // Created during the tween phase, so despite its zero length it does not complete
               // until the next frame.
               Tween::MoveZ(tr, 3.f, 0.f).OnComplete([&] { log.push_back("made complete"); });
             })
             .OnComplete([&] {
               log.push_back("self complete");
               // Completing again from its own OnComplete must not call it a second time; the log
               // holds "self complete" once.
               self.Complete();
             });
  Frames(3);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(tr.LocalScale(), Vec3(4.f));
  // Completing itself takes effect at once; the rest of the callback still runs.
  EXPECT_EQ(log, (std::vector<std::string>{"self complete", "other complete", "victim kill"}));
  Frames(1);
  EXPECT_EQ(log.back(), "made complete");
  EXPECT_EQ(tr.Position().z, 3.f);
}

TEST_F(TweenTest, FloatAndColourThroughGetterAndSetter) {
  float alpha = 1.f;
  eng::Vec4 colour{1.f, 0.f, 0.f, 1.f};
  // Relative to the start, so alpha goes from 1 to 1 + (-1) = 0 and passes 0.5 at frame 15.
  Tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, -1.f, 0.5f)
      .SetRelative()
      .SetEase(Ease::Linear);
  Tween::To([&] { return colour; }, [&](const eng::Vec4& c) { colour = c; }, eng::Vec4(0.f, 0.f, 1.f, 0.f),
            0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  Frames(15);
  EXPECT_NEAR(alpha, 0.5f, 1e-5f);
  EXPECT_NEAR(colour.r, 0.5f, 1e-5f);
  EXPECT_NEAR(colour.b, 0.5f, 1e-5f);
  Frames(15);
  EXPECT_EQ(alpha, 0.f);
  EXPECT_EQ(colour, eng::Vec4(0.f, 0.f, 1.f, 0.f));
  // The colour's second loop runs frames 31 to 60 and brings it back exactly to the colour it
  // began with.
  Frames(30);
  EXPECT_EQ(colour, eng::Vec4(1.f, 0.f, 0.f, 1.f));
}

TEST(TweenHandle, DeadOrEmptyHandlesAreHarmless) {
  Tween old;
  {
    // The inner scope destroys this engine, leaving old pointing at a tween that no longer exists.
    eng::Engine first;
    old = Tween::To([] { return 0.f; }, [](float) {}, 1.f, 1.f);
    EXPECT_TRUE(old.IsActive());
  }
  old.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {}).Kill(true);  // no engine at all
  eng::Engine second;
  Tween fresh = Tween::To([] { return 0.f; }, [](float) {}, 1.f, 1.f);
  EXPECT_FALSE(old.IsActive());  // never mistaken for the new engine's tween
  // A handle whose tween is gone and one that never had a tween must behave alike: setters still
  // chain and queries return false or 0.
  for (const Tween& h : {old, Tween()}) {
    h.SetDelay(1.f).SetTarget(nullptr).Pause();
    h.Play();
    h.Complete();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(h.Elapsed(), 0.f);
    EXPECT_EQ(h.Duration(), 0.f);
  }
  // None of the calls on the dead handles may reach the live tween.
  EXPECT_TRUE(fresh.IsPlaying());
}

}  // namespace
}  // namespace tweentest
