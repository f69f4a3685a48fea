// When each wait resumes: which frame, which phase, in which order.
#include <string>

#include "RoutineFixture.h"

namespace rt {
namespace {

using eng::Routine;

Routine StampAfterIe(Trace* trace, bool realtime, float seconds) {
  co_await (realtime ? eng::WaitRealtime(seconds) : eng::Wait(seconds));
  Stamp(trace, "done");
}

Routine RepeatWaitIe(Trace* trace, float seconds, int times) {
  for (int i = 0; i < times; ++i) {
    co_await eng::Wait(seconds);
    Stamp(trace, "tick");
  }
}

Routine NextFramesIe(Trace* trace, int times) {
  for (int i = 0; i < times; ++i) {
    co_await eng::NextFrame();
    Stamp(trace, "tick");
  }
}

Routine StepsIe(Trace* trace) {
  for (;;) {
    co_await eng::NextPhysicsStep();
    trace->push_back(std::to_string(eng::Time::FixedStepCount()) + "@" + Now());
  }
}

Routine StepThenWaitIe(Trace* trace, float seconds) {
  co_await eng::NextPhysicsStep();
  Stamp(trace, "step");
  co_await eng::Wait(seconds);
  Stamp(trace, "waited");
}

Routine EndsOfFramesIe(Trace* trace, int times) {
  for (int i = 0; i < times; ++i) {
    co_await eng::EndOfFrame();
    Stamp(trace, "eof");
  }
}

Routine UntilThenWhileIe(Trace* trace, const bool* ready, int* checks) {
  co_await eng::WaitUntil([ready, checks] {
    ++*checks;
    return *ready;
  });
  Stamp(trace, "until");
  co_await eng::WaitWhile([ready] { return *ready; });
  Stamp(trace, "while");
}

Routine LabelAfterIe(Trace* trace, std::string label, int kind, eng::RoutineHandle target) {
  switch (kind) {
    case 0:
      co_await eng::NextFrame();
      break;
    case 1:
      co_await eng::WaitFor(target);
      break;
    case 2:
      co_await eng::Wait(0);
      break;
    default:
      co_await eng::WaitUntil([] { return true; });
      break;
  }
  Stamp(trace, label);
}

Routine ForeverIe() {
  for (;;) co_await eng::NextFrame();
}

TEST(RoutineWait, ResumesOnTheFirstFrameAtOrPastTheMark) {
  struct Case {
    float timeScale;
    bool realtime;
    float seconds;
    float frame;
    int framesLater;
  };
  // Started after frame 5. At scale 2 a 1/60 s frame is 1/30 s of game time;
  // three 0.1f frames fall a hair short of 0.3f and still count.
  for (const Case c : {Case{2, false, 0.3f, 1.f / 60, 9}, Case{1, false, 0.5f, 1.f / 60, 30},
                       Case{0.5f, false, 0.1f, 1.f / 60, 12}, Case{2, true, 0.3f, 1.f / 60, 18},
                       Case{1, false, 0.3f, 0.1f, 3}}) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << (c.realtime ? " realtime " : " scaled ")
                                    << c.seconds << " s in frames of " << c.frame << " s");
    Rig rig;
    eng::Time::SetTimeScale(c.timeScale);
    rig.Frames(5, c.frame);
    rig.host->StartRoutine(StampAfterIe(&rig.trace, c.realtime, c.seconds));
    rig.Frames(c.framesLater - 1, c.frame);
    EXPECT_TRUE(rig.trace.empty());
    rig.Frames(1, c.frame);
    EXPECT_EQ(rig.trace, Trace{"done@" + std::to_string(5 + c.framesLater) + ":frame"});
  }
}

TEST_F(RoutineTest, WaitAskedInAPhysicsStepCountsFromTheStepClock) {
  // 0.05 s frames, 0.02 s steps: frame 1 steps at 0.02 and 0.04. From the
  // first step's clock 0.03 s ends at 0.05, frame 1's own time.
  eng::Time::SetFixedDeltaTime(0.02f);
  host->StartRoutine(StepThenWaitIe(&trace, 0.03f));
  Frames(1, 0.05f);
  EXPECT_EQ(trace, (Trace{"step@1:step", "waited@1:frame"}));
}

TEST(RoutineWait, ZeroOrLessResumesInTheNextFramePhase) {
  struct Case {
    float seconds;
    bool fromLateUpdate;
    int firstFrame;
  };
  // Asked in Update: this frame's OnFrame is still to come. Asked in
  // LateUpdate, or again from inside OnFrame: the next frame's.
  for (const Case c : {Case{0, false, 2}, Case{-1, false, 2}, Case{0, true, 3}}) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s from "
                                    << (c.fromLateUpdate ? "LateUpdate" : "Update"));
    Rig rig;
    auto start = [&rig, c] {
      if (eng::Time::FrameCount() == 2) rig.host->StartRoutine(RepeatWaitIe(&rig.trace, c.seconds, 3));
    };
    (c.fromLateUpdate ? rig.host->lateUpdate : rig.host->update) = start;
    rig.Frames(6);
    const int f = c.firstFrame;
    EXPECT_EQ(rig.trace,
              (Trace{"tick@" + std::to_string(f) + ":frame", "tick@" + std::to_string(f + 1) + ":frame",
                     "tick@" + std::to_string(f + 2) + ":frame"}));
  }
}

TEST(RoutineWait, NextFrameResumesInALaterFrameThanItWasAskedIn) {
  enum Where { BeforeFirstTick, Update, PhysicsStep, LateUpdate };
  for (const auto& [where, firstFrame] : {std::pair{BeforeFirstTick, 1}, std::pair{Update, 4},
                                          std::pair{PhysicsStep, 4}, std::pair{LateUpdate, 4}}) {
    SCOPED_TRACE(testing::Message() << "asked from place " << where);
    Rig rig;
    eng::Time::SetFixedDeltaTime(1.f / 60.f);  // one step a frame
    auto start = [&rig] {
      if (eng::Time::FrameCount() == 3) rig.host->StartRoutine(NextFramesIe(&rig.trace, 2));
    };
    if (where == BeforeFirstTick) rig.host->StartRoutine(NextFramesIe(&rig.trace, 2));
    if (where == Update) rig.host->update = start;
    if (where == PhysicsStep) rig.host->fixedUpdate = start;
    if (where == LateUpdate) rig.host->lateUpdate = start;
    rig.Frames(6);
    EXPECT_EQ(rig.trace, (Trace{"tick@" + std::to_string(firstFrame) + ":frame",
                                "tick@" + std::to_string(firstFrame + 1) + ":frame"}));
  }
}

TEST_F(RoutineTest, NextPhysicsStepResumesOnceInEveryStepAndNeverWithoutOne) {
  // 1/30 s frames over 0.02 s steps: frames take one step or two.
  eng::Time::SetFixedDeltaTime(0.02f);
  Trace steps;
  host->fixedUpdate = [&steps] {
    steps.push_back(std::to_string(eng::Time::FixedStepCount()) + "@" +
                    std::to_string(eng::Time::FrameCount()) + ":step");
  };
  host->StartRoutine(StepsIe(&trace));
  Frames(6, 1.f / 30.f);
  EXPECT_EQ(trace, steps);
  EXPECT_EQ(eng::Time::FixedStepCount(), 10);  // 0.2 s of 0.02 s steps: some frames took two

  // Paused time takes no steps, so nothing resumes.
  eng::Time::SetTimeScale(0);
  Frames(3, 1.f / 30.f);
  EXPECT_EQ(trace.size(), 10u);
}

TEST_F(RoutineTest, NextPhysicsStepAskedDuringAStepWaitsForTheNextStep) {
  eng::Time::SetFixedDeltaTime(1.f / 60.f);
  host->fixedUpdate = [this] {
    if (eng::Time::FixedStepCount() == 2) host->StartRoutine(StepsIe(&trace));
  };
  Frames(4);
  EXPECT_EQ(trace, (Trace{"3@3:step", "4@4:step"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
  host->lateUpdate = [this] {
    Stamp(&trace, "late");
    if (eng::Time::FrameCount() == 2) host->StartRoutine(EndsOfFramesIe(&trace, 1));
  };
  host->StartRoutine(EndsOfFramesIe(&trace, 2));  // before the first tick: frame 1's
  Frames(3);
  EXPECT_EQ(trace, (Trace{"late@1:end", "eof@1:end", "late@2:end", "eof@2:end", "eof@2:end", "late@3:end"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileAreCheckedInEveryFramePhase) {
  bool ready = true;
  int checks = 0;
  Trace early;
  host->StartRoutine(UntilThenWhileIe(&early, &ready, &checks));
  EXPECT_TRUE(early.empty());  // true already, yet first checked in frame 1's OnFrame
  Frames(1);
  EXPECT_EQ(early.front(), "until@1:frame");

  ready = false;
  checks = 0;
  host->StartRoutine(UntilThenWhileIe(&trace, &ready, &checks));
  Frames(3);
  EXPECT_EQ(checks, 3);
  EXPECT_TRUE(trace.empty());
  ready = true;
  Frames(3);  // frame 5 resumes; WaitWhile asked in that OnFrame is first checked in frame 6
  ready = false;
  Frames(1);
  EXPECT_EQ(trace, (Trace{"until@5:frame", "while@8:frame"}));
}

TEST_F(RoutineTest, RoutinesInAPhaseResumeInTheOrderTheyBeganWaiting) {
  eng::Time::SetFixedDeltaTime(0.05f);  // no step in frame 1: OnFrame is its first phase
  const eng::RoutineHandle target = host->StartRoutine(ForeverIe());
  host->StartRoutine(LabelAfterIe(&trace, "next frame", 0, {}));
  host->StartRoutine(LabelAfterIe(&trace, "wait for", 1, target));
  host->StartRoutine(LabelAfterIe(&trace, "wait 0", 2, {}));
  host->StartRoutine(LabelAfterIe(&trace, "until", 3, {}));
  host->StopRoutine(target);
  Frames(1);
  EXPECT_EQ(trace, (Trace{"next frame@1:frame", "wait for@1:frame", "wait 0@1:frame", "until@1:frame"}));
}

}  // namespace
}  // namespace rt
