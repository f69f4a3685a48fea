// The widgets that follow a data value: what they write, when they redraw,
// and when they stay quiet.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/BaseData.h"
#include "game/ui/DataAlert.h"
#include "game/ui/DataEventListener.h"
#include "game/ui/DataProgressWriter.h"
#include "game/ui/DataWriteWithAnim.h"
#include "game/ui/DataWriter.h"
#include "game/ui/UiShine.h"

namespace mk {
namespace {

// Holds one data value of 7 out of 5 that the widgets under test watch. Raising it calls the
// enabled widgets at once, so most checks need no frame; only glides and first-frame work do.
class DataWidgets : public ::testing::Test {
 protected:
  void Frames(int n) { engine.RunFrames(n, 1.f / 60.f); }
  // A writer built the way scenes build them: wired first, then woken.
  DataWriter* Writer(UIDataWriteType type, bool startOne = false) {
    // The scope closes as the function returns, so the writer wakes with everything assigned and
    // the caller already sees the text it drew.
    eng::BuildScope scope;
    eng::RectTransform* r = eng::CreateUiObject("Counter");
    auto* writer = r->GetGameObject().AddComponent<DataWriter>();
    writer->writeType = type;
    writer->info = "Moves ";
    writer->startOne = startOne;
    writer->infoTmp = r->GetGameObject().AddComponent<eng::Text>();
    writer->data = &value;
    return writer;
  }

  // Members are destroyed in reverse order, so the engine and its widgets go before the value they
  // are attached to. Swapping these two declarations would break that.
  DataSO value{"Moves", DataValueTypes::Int, {"7", "5"}};  // an asset: it outlives the scene's objects
  eng::Engine engine{eng::EngineOptions{.seed = 3}};
};

TEST_F(DataWidgets, AWriterShowsTheValueByItsWriteType) {
  struct Case {
    UIDataWriteType type;
    bool startOne;
    const char* value;
    const char* shown;
  };
  // The total is 5 throughout. The remaining count is total minus value, 5 - 2 = 3. startOne adds
  // one to the current value but not to the total, so 2 reads as 3/5.
  const Case cases[] = {
      {UIDataWriteType::onlyRemaning, false, "7", "Moves 0"},  // more than the total: nothing left, not -2
      {UIDataWriteType::onlyRemaning, false, "2", "Moves 3"},
      {UIDataWriteType::onlyCurrent, true, "0", "Moves 1"},
      {UIDataWriteType::onlyCurrent, false, "0", "Moves 0"},
      {UIDataWriteType::currentMax, true, "2", "Moves 3/5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Writing the field directly raises nothing, so each case creates a new writer, which draws
    // the value when it wakes.
    value.parameters.Value = c.value;
    EXPECT_EQ(Writer(c.type, c.startOne)->infoTmp->Value, c.shown);
  }
}

TEST_F(DataWidgets, AWidgetDrawsWhenCreatedAndOnRaiseButNotWhileDisabledOrWhenEnabled) {
  DataWriter* writer = Writer(UIDataWriteType::onlyCurrent);
  EXPECT_EQ(writer->infoTmp->Value, "Moves 7");
  // SetUpdate adds its argument to the value instead of replacing it, so 7 becomes 8. The step to
  // 9 happens while the writer is disabled and is never drawn; the next raise jumps straight to
  // 10.
  value.SetUpdate("1");
  EXPECT_EQ(writer->infoTmp->Value, "Moves 8");

  writer->SetEnabled(false);
  value.SetUpdate("1");
  EXPECT_EQ(writer->infoTmp->Value, "Moves 8");
  writer->SetEnabled(true);
  EXPECT_EQ(writer->infoTmp->Value, "Moves 8");  // enabling alone does not draw
  value.SetUpdate("1");
  EXPECT_EQ(writer->infoTmp->Value, "Moves 10");
}

TEST_F(DataWidgets, AnAlertShowsAtThirtyPercentOfTheTotalOrBelow) {
  // 3 of 10 is exactly 30 percent, so the limit itself still shows the marker. Adding 1 makes it
  // 40 percent and hides it.
  value.parameters = {"3", "10"};
  eng::GameObject* marker = eng::CreateGameObject("Marker");
  {
    eng::BuildScope scope;
    auto* alert = eng::CreateGameObject("Alert")->AddComponent<DataAlert>();
    alert->alertIcon = marker;
    alert->baseDataSO = &value;
  }
  EXPECT_TRUE(marker->ActiveSelf());
  value.SetUpdate("1");
  EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(DataWidgets, AProgressBarGlidesToItsShareThenShinesAndDrawsNothingWithoutATotal) {
  // With a total of 0 there is no share to work out, so the bar has to stay put and the shine must
  // not play, however long the frames run.
  value.parameters = {"3", "0"};
  eng::RectTransform* r = eng::CreateUiObject("Bar");
  auto* bar = r->GetGameObject().AddComponent<eng::Image>();
  bar->FillAmount = 0.f;
  UiShine* shine = eng::CreateGameObject("Shine")->AddComponent<UiShine>();
  DataProgressWriter* writer = nullptr;
  {
    eng::BuildScope scope;
    writer = eng::CreateGameObject("Progress")->AddComponent<DataProgressWriter>();
    writer->uiElements.progressBar = bar;
    writer->baseDataSO = &value;
    writer->uiElements.uiShine.emplace_back(shine);
  }
  auto shines = [&] { return shine->PlayCount(); };
  Frames(30);
  EXPECT_EQ(bar->FillAmount, 0.f);
  EXPECT_EQ(shines(), 0);

  // Setting the total raises the value as well, and the bar glides to 3 / 4 = 0.75. The shine
  // waits for the glide to end, so it has not played after 5 frames but has after 17.
  value.SetTotalValue("4");
  Frames(5);
  EXPECT_GT(bar->FillAmount, 0.f);
  EXPECT_EQ(shines(), 0);
  Frames(12);  // 0.25 s in all
  EXPECT_FLOAT_EQ(bar->FillAmount, 0.75f);
  EXPECT_EQ(shines(), 1);

  // The shine normally follows the glide. With no bar to wait for it must play inside the raise,
  // which is why no frame is stepped before the count is read.
  writer->uiElements.progressBar = nullptr;  // without a bar the shines play at once
  value.SetUpdate("1");
  EXPECT_EQ(shines(), 2);
}

TEST_F(DataWidgets, AnEventListenerRunsOnItsFirstFrameAndOnEveryRaise) {
  int runs = 0;
  auto* listener = eng::CreateGameObject("Listener")->AddComponent<DataEventListener>();
  listener->data = &value;
  // The component woke when it was added, before it had any data. Calling OnEnable by hand lets it
  // attach to the value.
  listener->OnEnable();  // as if wired before it woke
  eng::Subscription sub = listener->raisedEvent.Subscribe([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  Frames(1);
  // The first run comes from the listener's first frame, with no raise behind it. Later runs come
  // directly from the raise, without waiting for a frame.
  EXPECT_EQ(runs, 1);
  value.SetUpdate("2");
  EXPECT_EQ(runs, 2);
}

TEST_F(DataWidgets, AnAnimatedWriterWritesTheValueItIsGiven) {
  eng::RectTransform* r = eng::CreateUiObject("Wave");
  auto* writer = r->GetGameObject().AddComponent<DataWriteWithAnim>();
  writer->baseText = "Wave ";
  writer->startOne = true;
  writer->uiElements.textTmp = r->GetGameObject().AddComponent<eng::Text>();
  value.parameters.Value = "2";
  // The value is passed in directly, so the writer needs no data of its own. It shows 2 + 1 = 3
  // because startOne is set.
  writer->Write(value);
  EXPECT_EQ(writer->uiElements.textTmp->Value, "Wave 3");
}

}  // namespace
}  // namespace mk
