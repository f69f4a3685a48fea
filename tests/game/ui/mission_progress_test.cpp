// One goal's display: the count by write type, the bar filling over 0.25 s
// and then shining, the icon's shake, and the display as the place the goal's
// collectables land.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CellData.h"
#include "game/economy/MonetizationManager.h"
#include "game/ui/MissionProgressWriter.h"

namespace mk {
namespace {

TEST(MissionProgressWriter, WritesTheCountByWriteType) {
  struct Case {
    int current, total;
    const char *both, *current_, *remaining;
  };
  // The second case goes past the goal: the current count is written as it is, 12, while the
  // remaining count stops at 0 instead of showing -2.
  const Case cases[] = {{3, 10, "3/10", "3", "7"}, {12, 10, "12/10", "12", "0"}, {0, 10, "0/10", "0", "10"}};
  for (const Case& c : cases) {
    EXPECT_EQ(MissionProgressWriter::WriteText(UIDataWriteType::currentMax, c.current, c.total), c.both);
    EXPECT_EQ(MissionProgressWriter::WriteText(UIDataWriteType::onlyCurrent, c.current, c.total), c.current_);
    EXPECT_EQ(MissionProgressWriter::WriteText(UIDataWriteType::onlyRemaning, c.current, c.total),
              c.remaining);
  }
}

// The engine is declared first, so it is constructed before the members and objects that follow
// and destroyed after the other members. The constructor then wires a display by hand for a goal
// standing at 3 of 10; each test calls SetMissionData itself, which allows it to change the goal
// beforehand.
struct ProgressDisplay : ::testing::Test {
  eng::Engine engine;
  CellData crate{"Crate"};
  MissionData goal;
  MissionProgressWriter* writer = nullptr;
  UiShine* shine = nullptr;
  eng::RectTransform* icon = nullptr;

  ProgressDisplay() {
    goal.data.prefabData = &crate;
    goal.data.saveInPrefabData = false;
    goal.missionAmount = 10;
    goal.data.value = 3;
    eng::RectTransform* root = eng::CreateUiObject("Display");
    writer = root->GetGameObject().AddComponent<MissionProgressWriter>();
    writer->uiElements.progressTmp = root->GetGameObject().AddComponent<eng::Text>();
    writer->uiElements.progressBar =
        eng::CreateUiObject("Bar", root)->GetGameObject().AddComponent<eng::Image>();
    icon = eng::CreateUiObject("Icon", root);
    writer->uiElements.icon = icon->GetGameObject().AddComponent<eng::Image>();
    // Sitting on the icon's object, this makes the icon the position that GetPosition returns for
    // the crate once the goal is set.
    writer->dataMovePosition = icon->GetGameObject().AddComponent<DataMovePosition>();
    shine = eng::CreateUiObject("Shine", root)->GetGameObject().AddComponent<UiShine>();
    writer->uiElements.uiShinies.emplace_back(shine);
  }
  void Frames(int n) { engine.RunFrames(n, 1.f / 60.f); }
  const std::string& Text() { return writer->uiElements.progressTmp->Value; }
  float Fill() { return writer->uiElements.progressBar->FillAmount; }
};

TEST_F(ProgressDisplay, EachStepFillsTheBarThenShinesAndShakesTheIcon) {
  writer->SetMissionData(goal);
  EXPECT_EQ(Text(), "3/10");
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
  EXPECT_EQ(writer->uiElements.icon->Sprite, "icon:Crate");
  EXPECT_EQ(MonetizationManager::Instance()->GetPosition(&crate), &icon->GetGameObject())
      << "collectables land here";

  // 3 + 9 = 12: the text jumps there at once, while the bar needs frames to move from 0.3 towards
  // its limit of 1.
  MonetizationManager::Give(goal.data, 9);  // 12 of 10
  EXPECT_EQ(Text(), "12/10");
  Frames(6);  // 0.1 s: filling, not yet shining; the icon shakes
  EXPECT_GT(Fill(), 0.3f);
  EXPECT_LT(Fill(), 1.f);
  EXPECT_EQ(shine->PlayCount(), 0);
  // 16 frames in all are about 0.27 s, just beyond the fill time, so the single shine has started
  // and the icon's shake has already returned it to scale one.
  Frames(10);  // past 0.25 s
  EXPECT_FLOAT_EQ(Fill(), 1.f) << "past the amount the bar is full";
  EXPECT_EQ(shine->PlayCount(), 1);
  EXPECT_EQ(icon->GetTransform().LocalScale(), eng::Vec3(1.f));
}

TEST_F(ProgressDisplay, AGoalOfAmountZeroNeverUpdates) {
  goal.missionAmount = 0;
  goal.data.value = 0;
  writer->SetMissionData(goal);
  const std::string first = Text();
  MonetizationManager::Give(goal.data, 1);
  // 20 frames are about 0.33 s, long enough for a fill and its shine to have shown up if the gift
  // had started them.
  Frames(20);
  EXPECT_EQ(Text(), first);
  EXPECT_EQ(shine->PlayCount(), 0);
}

TEST_F(ProgressDisplay, AHiddenDisplayCatchesUpWhenShownAgain) {
  writer->SetMissionData(goal);
  writer->GetGameObject().SetActive(false);
  // Given while the display is inactive: 3 + 2 = 5 must appear on reactivation without a frame.
  // The later gift of 1 has to read 6, which shows that updates arrive again and are counted once.
  MonetizationManager::Give(goal.data, 2);
  writer->GetGameObject().SetActive(true);
  EXPECT_EQ(Text(), "5/10");
  MonetizationManager::Give(goal.data, 1);
  EXPECT_EQ(Text(), "6/10");
}

}  // namespace
}  // namespace mk
