/*
 * Plays sequences at a fixed frame step and compares what ran, and on which frame, with a
 * hand-worked timeline. Step and Mark build items that write to a shared log through Note, which
 * adds the frame number, so one string comparison covers both order and timing. With 60 frames to
 * the second, a time in seconds times 60 gives the expected frame. The tests cover building,
 * looping, ownership of nested tweens, killing, completing, and targets that die part way.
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
using eng::Sequence;
using eng::Tween;
using eng::Vec3;

class SequenceTest : public TweenTest {
 protected:
  std::vector<std::string> log;
  // A linear 0 -> 1 float tween that logs its start and completion with the frame number.
  Tween Step(const std::string& name, float duration) {
    // Held by shared_ptr because the getter and setter run long after Step has returned, and both
    // must see the same float.
    auto value = std::make_shared<float>(0.f);
    return Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.f, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { Note(name + " start"); })
        .OnComplete([this, name] { Note(name + " end"); });
  }
  std::function<void()> Mark(const std::string& name) {
    return [this, name] { Note(name); };
  }
  // The frame number is read when the callback runs, not when the item is built.
  void Note(const std::string& what) { log.push_back(what + " @" + std::to_string(eng::Time::FrameCount())); }
};

TEST_F(SequenceTest, PlaysItemsInTimelineOrder) {
  // a [0, .25]  b [0, .25] joined  interval to .35  fn @.35  c [.3, .5] inserted
  Sequence s = Sequence()
                   .Append(Step("a", 0.25f))
                   .Join(Step("b", 0.25f))
                   .AppendInterval(0.1f)
                   .AppendCallback(Mark("fn"))
                   .Insert(0.3f, Step("c", 0.2f))
                   .OnComplete(Mark("done"));
  // The inserted c ends at 0.5 s, later than the appended items, which end at 0.35 s, so c sets
  // the length.
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  Frames(31);
  // Frames are times multiplied by 60: 0.25 s is frame 15, 0.3 s is 18, 0.35 s is 21 and 0.5 s is
  // 30. Items due at the same moment log in the order they were added.
  EXPECT_EQ(log, (std::vector<std::string>{"a start @1", "b start @1", "a end @15", "b end @15",
                                           "c start @18", "fn @21", "c end @30", "done @30"}));
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(engine.Tweens().Count(), 0u);
}

TEST_F(SequenceTest, PrependShiftsTheTimeline) {
  // Each prepend pushes back what is already there: a starts at 0, moves to 0.1 behind the
  // interval, then to 0.2 behind p. The callback is inserted last, so it stays at 0 and fires
  // after p starts.
  Sequence()
      .Append(Step("a", 0.1f))
      .PrependInterval(0.1f)
      .Prepend(Step("p", 0.1f))
      .InsertCallback(0.f, Mark("zero"))
      .OnComplete(Mark("done"));
  Frames(18);
  EXPECT_EQ(log, (std::vector<std::string>{"p start @1", "zero @1", "p end @6", "a start @12", "a end @18",
                                           "done @18"}));
}

TEST_F(SequenceTest, LaterItemsStartFromWhereEarlierOnesLeftOff) {
  Sequence s = Sequence()
                   .Append(Tween::MoveX(tr, 5.f, 0.1f).SetEase(Ease::Linear))
                   .Append(Tween::MoveX(tr, 1.f, 0.1f).SetEase(Ease::Linear));
  Frames(9);
  // The second move reads its start when its turn comes: it runs from 5 to 1, and frame 9 is half
  // way through it, at 3. Had it read x while being built, it would run from 0.
  EXPECT_NEAR(tr.Position().x, 3.f, 1e-4f);
  // One long frame crosses the rest: everything still lands, in order.
  engine.Tick(0.3f);
  EXPECT_EQ(tr.Position().x, 1.f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
  struct Case {
    LoopType type;
    std::vector<float> xAtQuarters;  // a 0.4 s sequence: MoveX to 4, then MoveX to 0, two loops
    int callbacks;                   // a callback at 0.1 s
  };
  // Both types give the same positions because the timeline is symmetric, so the callback count is
  // what tells them apart: the backward pass of a yoyo does not fire it again.
  const Case cases[] = {
      {LoopType::Restart, {2.f, 4.f, 2.f, 0.f, 2.f, 4.f, 2.f, 0.f}, 2},
      {LoopType::Yoyo, {2.f, 4.f, 2.f, 0.f, 2.f, 4.f, 2.f, 0.f}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    tr.SetPosition(Vec3(0.f));
    int calls = 0;
    // No handle is kept; the engine keeps the sequence playing by itself.
    Sequence()
        .Append(Tween::MoveX(tr, 4.f, 0.2f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(tr, 0.f, 0.2f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { ++calls; })
        .SetLoops(2, c.type);
    for (std::size_t q = 0; q < c.xAtQuarters.size(); ++q) {
      // Six frames are 0.1 s, a quarter of one loop, so the eight entries span both loops.
      Frames(6);
      EXPECT_NEAR(tr.Position().x, c.xAtQuarters[q], 1e-4f) << "quarter " << q + 1;
    }
    EXPECT_EQ(calls, c.callbacks);
    EXPECT_EQ(engine.Tweens().Count(), 0u);
  }
}

TEST_F(SequenceTest, OwnsItsTweens) {
  // Must exist before the refused calls below, whose warnings it collects.
  eng::LogCapture logs;
  Tween inner = Step("inner", 0.2f);
  Sequence nested = Sequence().Append(Step("deep", 0.1f));
  Sequence s = Sequence().Append(inner).Append(nested).SetDelay(0.1f);
  Frames(1);
  EXPECT_TRUE(inner.IsActive());
  EXPECT_EQ(inner.Elapsed(), 0.f);  // the sequence is still in its delay
  inner.Pause();                    // refused: the sequence drives it
  EXPECT_TRUE(
      logs.Contains("Tween: Pause ignored on a tween inside a sequence; control the sequence instead"));
  Tween late = Tween::Scale(tr, 2.f, 0.1f);
  s.Append(late);  // refused: the sequence has started; the tween plays on its own
  EXPECT_TRUE(
      logs.Contains("Sequence: adding a tween ignored: it is already playing; build a sequence in the frame "
                    "you create it"));
  EXPECT_TRUE(late.IsPlaying());
  // 0.2 s of inner plus 0.1 s of nested; the 0.1 s delay is not counted.
  EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
  s.Pause();
  Frames(30);
  EXPECT_FALSE(inner.IsPlaying());
  s.Play();
  Frames(24);
  // One frame of the delay has passed before the pause and 30 frames go by during it, so the
  // remaining five end on frame 36. Inner then takes 12 frames and deep 6.
  EXPECT_EQ(log,
            (std::vector<std::string>{"inner start @36", "inner end @48", "deep start @48", "deep end @54"}));
  EXPECT_FALSE(inner.IsActive());
  EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, KillingASequenceSilencesItsTweens) {
  int killed = 0;
  Tween a = Step("a", 0.2f);
  Sequence s = Sequence().Append(a).Append(Tween::Scale(tr, 2.f, 0.2f)).OnKill([&] { ++killed; });
  Frames(3);
  // The scale tween is second in line and has not begun, yet it already counts as tweening its
  // target.
  EXPECT_TRUE(Tween::IsTweening(tr));
  s.Kill();
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(Tween::IsTweening(tr));
  Frames(30);
  // There is no "a end": killing a sequence drops its tweens without completing them.
  EXPECT_EQ(log, (std::vector<std::string>{"a start @1"}));

  // Complete runs what is left, in order.
  Sequence()
      .Append(Step("b", 0.2f))
      .AppendCallback(Mark("fn"))
      .Append(Tween::Scale(tr, 3.f, 0.2f))
      .OnComplete(Mark("done"))
      .Complete();
  EXPECT_EQ(tr.LocalScale(), Vec3(3.f));
  // Frames 3 + 30 have passed, and Complete runs everything within the call, with no tick, so the
  // number stays at 33.
  EXPECT_EQ(log.back(), "done @33");
  EXPECT_EQ(log.size(), 5u);
}

// Completing a sequence from a callback inside it waits for that step to unwind, then plays out the rest.
TEST_F(SequenceTest, CompletedFromInsideItsOwnStep) {
  // Declared first so the callback can capture it by reference; it is assigned before any frame
  // runs the callback.
  Sequence s;
  s = Sequence()
          .Append(Tween::MoveX(tr, 4.f, 0.1f).OnComplete([&] {
            Note("a end");
            s.Complete();
            Note("asked");
          }))
          .AppendCallback(Mark("fn"))
          .Append(Tween::MoveY(tr, 4.f, 0.1f)
                      .SetDelay(0.05f)
                      .SetLoops(2, LoopType::Yoyo)
                      .OnComplete(Mark("b end")))
          .OnComplete(Mark("done"));
  Frames(6);
  // "asked" comes before "fn", which shows that Complete returned to the callback before the
  // remaining items ran.
  EXPECT_EQ(log, (std::vector<std::string>{"a end @6", "asked @6", "fn @6", "b end @6", "done @6"}));
  EXPECT_EQ(tr.Position(), Vec3(4.f, 0.f, 0.f));  // the yoyo ends back at its start
  EXPECT_EQ(engine.Tweens().Count(), 0u);
}

// A nested tween whose object is destroyed mid-sequence drops out; the rest plays on.
TEST_F(SequenceTest, NestedTweenDiesWithItsTargetAndTheRestPlaysOn) {
  eng::GameObject* doomed = eng::CreateGameObject("doomed");
  // Both scale tweens take the transform while the object is alive. The callback destroys it at
  // 0.1 s, just before the second one is due, and the joined move still fills its 0.1 s, so the
  // sequence ends on frame 12.
  Sequence()
      .Append(Tween::Scale(doomed->GetTransform(), 2.f, 0.1f))
      .AppendCallback([&] { eng::DestroyImmediate(doomed); })
      .Append(Tween::Scale(doomed->GetTransform(), 4.f, 0.1f))
      .Join(Tween::MoveX(tr, 2.f, 0.1f))
      .OnComplete(Mark("done"));
  Frames(12);
  EXPECT_EQ(tr.Position().x, 2.f);
  EXPECT_EQ(log, (std::vector<std::string>{"done @12"}));
}

}  // namespace
}  // namespace tweentest
