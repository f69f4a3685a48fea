/*
 * Feeds raw pointer and key events into the input state and checks what scripts would read in each
 * frame. Push calls only queue events; the next Tick applies them in order, before Update runs.
 * Down and up flags last for the one frame in which they are applied, while held state carries
 * over until a release. Events pushed while others are being applied, or from Update, wait for the
 * next frame. The input object is reached through Input::Current, so an Engine is constructed
 * first.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using eng::InputEvent;
using eng::InputEventKind;
using eng::Key;
using eng::Vec2;

// What a script can see of the pointer in one frame; down and up are changes during the frame,
// held is the state at its end.
struct PointerState {
  bool down, held, up;
  int touches;
};

PointerState Pointer() {
  const eng::Input& in = eng::Input::Current();
  return {in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0), in.TouchCount()};
}

// Checks field by field so that a failure shows which flag is wrong and in which phase.
void ExpectPointer(PointerState want, const char* when) {
  const PointerState got = Pointer();
  EXPECT_EQ(got.down, want.down) << when;
  EXPECT_EQ(got.held, want.held) << when;
  EXPECT_EQ(got.up, want.up) << when;
  EXPECT_EQ(got.touches, want.touches) << when;
}

TEST(Input, PointerDownHeldUpOverFrames) {
  eng::Engine engine;
  eng::Input& in = eng::Input::Current();
  ExpectPointer({false, false, false, 0}, "before any input");

  in.PushPointerDown({10.f, 20.f});
  engine.Tick(1.f / 60.f);
  ExpectPointer({true, true, false, 1}, "press frame");
  EXPECT_EQ(in.MousePosition(), Vec2(10.f, 20.f));

  engine.Tick(1.f / 60.f);
  ExpectPointer({false, true, false, 1}, "held frame");

  in.PushPointerUp({12.f, 22.f});
  engine.Tick(1.f / 60.f);
  // The release frame still counts one touch although nothing is held; the count drops to zero a
  // frame later.
  ExpectPointer({false, false, true, 1}, "release frame");
  EXPECT_EQ(in.MousePosition(), Vec2(12.f, 22.f));

  engine.Tick(1.f / 60.f);
  ExpectPointer({false, false, false, 0}, "after release");
}

TEST(Input, PressAndReleaseInOneFrameReportBoth) {
  eng::Engine engine;
  eng::Input& in = eng::Input::Current();
  in.PushPointerDown({5.f, 5.f});
  in.PushPointerUp({5.f, 5.f});
  engine.Tick(1.f / 60.f);
  // Both changes are reported even though they cancel out, so a quick tap between two frames is
  // not lost. Held is false because the last event was the up.
  ExpectPointer({true, false, true, 1}, "tap frame");
  engine.Tick(1.f / 60.f);
  ExpectPointer({false, false, false, 0}, "frame after tap");

  // Release, press again in one frame: a new press that stays held.
  in.PushPointerDown({1.f, 1.f});
  engine.Tick(1.f / 60.f);
  in.PushPointerUp({1.f, 1.f});
  in.PushPointerDown({2.f, 2.f});
  engine.Tick(1.f / 60.f);
  // The pointer was held when the frame began, so the up is a real release and the down after it a
  // new press; held follows the last event.
  ExpectPointer({true, true, true, 1}, "up then down");
}

TEST(Input, PositionFollowsMovesAndOnlyButtonZeroExists) {
  eng::Engine engine;
  eng::Input& in = eng::Input::Current();
  in.PushPointerMove({3.f, 4.f});
  engine.Tick(1.f / 60.f);
  EXPECT_EQ(in.MousePosition(), Vec2(3.f, 4.f));
  ExpectPointer({false, false, false, 0}, "hover is not a touch");

  in.PushPointerDown({3.f, 4.f});
  in.PushPointerMove({30.f, 40.f});
  in.PushPointerMove({300.f, 400.f});
  engine.Tick(1.f / 60.f);
  EXPECT_EQ(in.MousePosition(), Vec2(300.f, 400.f));
  EXPECT_EQ(in.PressPosition(), Vec2(3.f, 4.f)) << "a quick flick still presses where it went down";
  // The pointer is down at this moment, so a button number that was wrongly treated as 0 would
  // answer true here.
  for (int button : {1, 2, -1}) {
    EXPECT_FALSE(in.GetMouseButtonDown(button)) << button;
    EXPECT_FALSE(in.GetMouseButton(button)) << button;
  }

  // A second down while held (touch plus its mouse echo) is not a new press;
  // an up with nothing held is not a release.
  in.PushPointerDown({7.f, 7.f});
  engine.Tick(1.f / 60.f);
  // The repeated down raises no new press flag, but its position is still taken over.
  ExpectPointer({false, true, false, 1}, "repeated down");
  EXPECT_EQ(in.MousePosition(), Vec2(7.f, 7.f));
  in.PushPointerUp({7.f, 7.f});
  engine.Tick(1.f / 60.f);
  // The previous Tick already applied the real release, so this up finds nothing held. It raises
  // no up flag, yet it still moves the pointer to (8, 8).
  in.PushPointerUp({8.f, 8.f});
  engine.Tick(1.f / 60.f);
  ExpectPointer({false, false, false, 0}, "stray up");
  EXPECT_EQ(in.PressPosition(), Vec2(8.f, 8.f)) << "no press this frame: the last position";
}

TEST(Input, TheLastPointerEventSaysWhatDrivesThePointer) {
  eng::Engine engine;
  eng::Input& in = eng::Input::Current();
  // Touch is the answer before any event has arrived.
  EXPECT_EQ(in.Source(), eng::PointerSource::Touch);
  in.PushPointerDown({1.f, 1.f}, eng::PointerSource::Mouse);
  engine.Tick(1.f / 60.f);
  EXPECT_EQ(in.Source(), eng::PointerSource::Mouse);
  in.PushKey(Key::A, true);  // keys say nothing of the pointer
  engine.Tick(1.f / 60.f);
  EXPECT_EQ(in.Source(), eng::PointerSource::Mouse);
  // A move is enough to change the source; it does not take a new press.
  in.PushPointerMove({2.f, 2.f}, eng::PointerSource::Touch);
  engine.Tick(1.f / 60.f);
  EXPECT_EQ(in.Source(), eng::PointerSource::Touch);
}

TEST(Input, KeyDownAndUpReportedOneFrameOnly) {
  eng::Engine engine;
  eng::Input& in = eng::Input::Current();
  in.PushKey(Key::Space, true);
  engine.Tick(1.f / 60.f);
  EXPECT_TRUE(in.GetKeyDown(Key::Space));
  EXPECT_TRUE(in.GetKey(Key::Space));
  EXPECT_FALSE(in.GetKey(Key::Return));

  in.PushKey(Key::Space, true);  // auto-repeat
  engine.Tick(1.f / 60.f);
  // A repeated key down while the key is held does not count as a new press, so actions tied to
  // GetKeyDown fire once per press.
  EXPECT_FALSE(in.GetKeyDown(Key::Space));
  EXPECT_TRUE(in.GetKey(Key::Space));

  // Each key keeps its own flags: one key's release and another's press show up in the same frame.
  in.PushKey(Key::Space, false);
  in.PushKey(Key::F12, true);
  engine.Tick(1.f / 60.f);
  EXPECT_TRUE(in.GetKeyUp(Key::Space));
  EXPECT_FALSE(in.GetKey(Key::Space));
  EXPECT_TRUE(in.GetKeyDown(Key::F12));

  engine.Tick(1.f / 60.f);
  EXPECT_FALSE(in.GetKeyUp(Key::Space));
  EXPECT_FALSE(in.GetKeyDown(Key::F12));
  EXPECT_TRUE(in.GetKey(Key::F12));
  // Neither value stands for a real key, so asking about them answers false.
  EXPECT_FALSE(in.GetKey(Key::None));
  EXPECT_FALSE(in.GetKey(Key::Count));
}

TEST(Input, EventsAppliedInOrderWithTheirFrame) {
  eng::Engine engine;
  eng::Input& in = eng::Input::Current();
  std::vector<std::pair<std::int64_t, InputEvent>> log;
  // Runs once per applied event, during Tick, and notes the frame number to show when each event
  // took effect.
  auto sub = in.EventApplied.Subscribe([&](const InputEvent& e) {
    log.emplace_back(eng::Time::FrameCount(), e);
    // Pushed while applying: waits for the next frame.
    if (e.Kind == InputEventKind::PointerUp) eng::Input::Current().PushKey(Key::Escape, true);
  });

  const std::vector<InputEvent> frame1 = {{InputEventKind::PointerDown, {1.f, 2.f}, Key::None},
                                          {InputEventKind::KeyDown, {0.f, 0.f}, Key::A},
                                          {InputEventKind::PointerMove, {3.f, 4.f}, Key::None},
                                          {InputEventKind::PointerUp, {5.f, 6.f}, Key::None}};
  for (const auto& e : frame1) in.Push(e);
  engine.Tick(1.f / 60.f);
  // The pointer up made the subscriber push Escape, but that event is not applied in the same
  // pass, so the log holds four entries, not five.
  ASSERT_EQ(log.size(), frame1.size());
  for (std::size_t i = 0; i < frame1.size(); ++i) {
    EXPECT_EQ(log[i].first, 1) << i;
    EXPECT_EQ(log[i].second, frame1[i]) << i;
  }
  EXPECT_FALSE(in.GetKey(Key::Escape));
  EXPECT_EQ(in.PendingCount(), 1u);

  engine.Tick(1.f / 60.f);
  // Just one more entry: the Escape event is a key down, so the subscriber pushes nothing further
  // and the chain ends.
  ASSERT_EQ(log.size(), frame1.size() + 1);
  EXPECT_EQ(log.back().first, 2);
  EXPECT_EQ(log.back().second.Key, Key::Escape);
  EXPECT_TRUE(in.GetKeyDown(Key::Escape));
}

// Scripts read input in Update; one that pushes input sees it next frame.
class TapReader : public eng::Component {
 public:
  std::vector<int> downFrames;
  void Update() override {
    if (eng::Input::Current().GetMouseButtonDown(0))
      downFrames.push_back(static_cast<int>(eng::Time::FrameCount()));
    // Update runs after this frame's events were applied, so this press is not seen before frame
    // 3.
    if (eng::Time::FrameCount() == 2) eng::Input::Current().PushPointerDown({0.f, 0.f});
  }
};

TEST(Input, UpdateSeesThisFramesEvents) {
  eng::Engine engine;
  auto* reader = eng::CreateGameObject("reader")->AddComponent<TapReader>();
  eng::Input::Current().PushPointerDown({0.f, 0.f});
  eng::Input::Current().PushPointerUp({0.f, 0.f});
  engine.RunFrames(4);
  // The tap is seen in frame 1. Because it also released the pointer, the press pushed in frame 2
  // counts as new in frame 3; in frame 4 it is merely held.
  EXPECT_EQ(reader->downFrames, (std::vector<int>{1, 3}));
}

TEST(Input, MalformedEventsAreDroppedWithAWarning) {
  eng::Engine engine;
  eng::LogCapture capture;
  eng::Input& in = eng::Input::Current();
  in.PushKey(Key::None, true);
  in.Push({InputEventKind::KeyUp, {0.f, 0.f}, Key::Count});
  in.PushPointerDown({std::nanf(""), 0.f});
  // Bad events are refused when pushed, not when applied: the queue is already empty before the
  // Tick, with one warning for each.
  EXPECT_EQ(in.PendingCount(), 0u);
  ASSERT_EQ(capture.Lines().size(), 3u);
  for (const auto& line : capture.Lines()) {
    EXPECT_EQ(line.level, eng::LogLevel::Warning);
    EXPECT_NE(line.text.find("event dropped"), std::string::npos) << line.text;
  }
  engine.Tick(1.f / 60.f);
  ExpectPointer({false, false, false, 0}, "nothing applied");
}

TEST(Input, KeyNamesRoundTrip) {
  // Starts at 1 to leave out None, whose name does not convert back to a key.
  for (int i = 1; i < eng::kKeyCount; ++i) {
    const Key k = static_cast<Key>(i);
    EXPECT_EQ(eng::KeyFromName(eng::KeyName(k)), k) << eng::KeyName(k);
  }
  EXPECT_EQ(eng::KeyName(Key::Alpha9), "Alpha9");
  EXPECT_EQ(eng::KeyName(Key::F1), "F1");
  // A value that is no real key gets the name "None" instead of reading past the names.
  EXPECT_EQ(eng::KeyName(Key::Count), "None");
  EXPECT_EQ(eng::KeyFromName("None"), std::nullopt);
  // Names must match in case as well, so the lower-case spelling finds no key.
  EXPECT_EQ(eng::KeyFromName("space"), std::nullopt);
}

}  // namespace
