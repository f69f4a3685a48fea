/*
 * Checks labels that live for a single frame and the frame rate readout built on them. Components
 * add labels during Update, and the test reads the list after Tick, where a renderer would draw
 * it. Labels of an earlier frame must disappear whether or not anyone cleared them. The readout
 * smooths the real frame time, formats it and adds one label per frame.
 */
#include "engine/debug/ImmediateLabels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/debug/FrameRateDisplay.h"

namespace {

// Adds one label per Update, like any script drawing text that frame.
class Labeller : public eng::Component {
 public:
  explicit Labeller(eng::ImmediateLabels& labels) : _labels(labels) {}
  // The frame number in the text lets a test tell which frame a label comes from, not just how
  // many there are.
  void Update() override { _labels.Add({"frame " + std::to_string(eng::Time::FrameCount()), {}, 16, {}}); }

 private:
  eng::ImmediateLabels& _labels;
};

TEST(ImmediateLabels, LastOneFrameWhetherOrNotDrawn) {
  eng::Engine engine;
  eng::ImmediateLabels labels;
  eng::CreateGameObject("a")->AddComponent<Labeller>(labels);
  eng::CreateGameObject("b")->AddComponent<Labeller>(labels);

  engine.Tick(1.f / 60.f);
  ASSERT_EQ(labels.Labels().size(), 2u);
  EXPECT_EQ(labels.Labels()[0].Text, "frame 1");
  labels.Clear();  // drawn
  EXPECT_TRUE(labels.Labels().empty());

  // Not drawn this time: the next frame's labels replace them, never pile up.
  engine.Tick(1.f / 60.f);
  engine.Tick(1.f / 60.f);
  // Two frames ran without a Clear, yet the list holds two labels, not four, and both are from
  // frame 3.
  ASSERT_EQ(labels.Labels().size(), 2u);
  EXPECT_EQ(labels.Labels()[1].Text, "frame 3");
}

TEST(ImmediateLabels, StaleLabelsDoNotShowOnAQuietFrame) {
  eng::Engine engine;
  eng::ImmediateLabels labels;
  auto* go = eng::CreateGameObject("a");
  go->AddComponent<Labeller>(labels);
  engine.Tick(1.f / 60.f);
  EXPECT_EQ(labels.Labels().size(), 1u);
  // Nothing adds a label in the next frame, so old labels have to expire without a new Add to push
  // them out.
  go->SetActive(false);
  engine.Tick(1.f / 60.f);
  EXPECT_TRUE(labels.Labels().empty());
}

TEST(FrameRateDisplay, FormatsTenthsOfMillisecondsAndWholeFps) {
  // Milliseconds are rounded to one decimal: 1/60 s is 16.67 ms and shows as 16.7. For 2 s the
  // rate is 0.5 and shows as 1; zero seconds shows 0 fps instead of dividing by zero.
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {
      {1.f / 60.f, "16.7 ms (60 fps)"}, {0.02f, "20.0 ms (50 fps)"},
      {2.f, "2000.0 ms (1 fps)"},                                 // half an fps rounds up, not to even
      {0.25f, "250.0 ms (4 fps)"},      {0.f, "0.0 ms (0 fps)"},  // before the first frame
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::FrameRateDisplay::FormatFrameTime(c.seconds), c.text) << c.seconds;
}

TEST(FrameRateDisplay, FontIsTwoPercentOfScreenHeightInWholePixels) {
  // Two percent of 1920 is 38.4, and the fraction is dropped; 960 gives 19.2 and thus 19.
  EXPECT_EQ(eng::FrameRateDisplay::FontSizeFor(1920), 38);
  EXPECT_EQ(eng::FrameRateDisplay::FontSizeFor(960), 19);
  EXPECT_EQ(eng::FrameRateDisplay::FontSizeFor(1000), 20);
  EXPECT_EQ(eng::FrameRateDisplay::FontSizeFor(0), 0);
}

TEST(FrameRateDisplay, AddsAWhiteLabelAcrossTheTopFromSmoothedRealTime) {
  eng::Engine engine;
  eng::ImmediateLabels labels;
  labels.SetScreenSize({1080.f, 1920.f});
  auto* display = eng::CreateGameObject("fps")->AddComponent<eng::FrameRateDisplay>(&labels);
  eng::Time::SetTimeScale(0.f);  // paused game: the readout still follows real time

  engine.Tick(0.1f);
  EXPECT_NEAR(display->SmoothedDelta(), 0.1f, 1e-6f);  // the first frame seeds it
  engine.Tick(0.02f);
  // Each frame moves the value a tenth of the way to the new time: 0.1 + (0.02 - 0.1) * 0.1 =
  // 0.092.
  EXPECT_NEAR(display->SmoothedDelta(), 0.092f, 1e-6f);
  // The remaining gap shrinks by a factor of 0.9 per frame, so after 200 frames it is far below
  // the tolerance.
  for (int i = 0; i < 200; ++i) engine.Tick(0.02f);
  EXPECT_NEAR(display->SmoothedDelta(), 0.02f, 1e-5f);

  ASSERT_EQ(labels.Labels().size(), 1u);
  const eng::ImmediateLabel& label = labels.Labels()[0];
  EXPECT_EQ(label.Text, "20.0 ms (50 fps)");
  EXPECT_EQ(label.FontSize, 38);
  EXPECT_EQ(label.Rect.X, 0.f);
  EXPECT_EQ(label.Rect.Y, 0.f);
  EXPECT_EQ(label.Rect.Width, 1080.f);
  // The height equals the font size, 38 for a screen 1920 high, while the width spans the whole
  // screen.
  EXPECT_EQ(label.Rect.Height, 38.f);
  EXPECT_EQ(label.Color, eng::Vec4(1.f));
}

}  // namespace
