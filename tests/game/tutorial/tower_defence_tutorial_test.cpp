// The first tower-defence level as a lesson: each placed tower moves the
// lesson on a step while the field changes shape; the fourth step starts the
// first wave by itself.
#include <gtest/gtest.h>

#include "game/grid/GridObjectsManager.h"
#include "game/input/DragAndDropManager.h"
#include "game/level/LevelEvents.h"
#include "game/tutorial/TowerDefenceTutorialLevelStartAction.h"
#include "game/ui/LevelCompleteUi.h"
#include "game/ui/UIEvents.h"
#include "tests/game/flows/DefensePlay.h"

namespace mk {
namespace {

// The cell is used without a null check, so p must be a position on the board.
GridState StateAt(GridPosition p) { return play::Board().GetGridCell(p)->GetGridState(); }

TEST(TowerDefenceTutorial, PlacementsStepThroughTheLessonAndTheFourthStepStartsTheWave) {
  GameHarness game;
  game.Start();
  int waveStarts = 0;
  // Subscribed before the level starts, so a wave begun during the start itself would also be
  // counted.
  eng::Subscription s = LevelEvents::WaveStart.Subscribe([&](int, int) { ++waveStarts; });
  defense::StartDefenseLevel(game, "Defense_001");
  auto* lesson = eng::FindObjectOfType<TowerDefenceTutorialLevelStartAction>();
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(lesson->currentState, 0);
  EXPECT_EQ(defense::Int(game, "BaseHealth"), 1) << "one fox at the barn ends the lesson";
  EXPECT_FALSE(UIEvents::IsPopupActive) << "play resumes once the first overlay is in place";
  ASSERT_TRUE(lesson->states[0].stateParent->ActiveSelf());

  // The touch prompt hides while the finger is down.
  ASSERT_TRUE(lesson->states[0].touchingParent->ActiveSelf());
  DragAndDropManager::OnTouching.Raise(true);
  EXPECT_FALSE(lesson->states[0].touchingParent->ActiveSelf());
  DragAndDropManager::OnTouching.Raise(false);
  EXPECT_TRUE(lesson->states[0].touchingParent->ActiveSelf());

  // This cell is still closed, so the second tower cannot go here until the first placement has
  // moved the lesson on.
  EXPECT_EQ(StateAt({0, 2}), GridState::Close);
  ASSERT_EQ(defense::PlaceOnCells(game, {{0, 1}}), 1);
  // Read before any more time is stepped: the pause is already on, but the next overlay is not up
  // yet. Both change during the 2 s that follow.
  EXPECT_TRUE(UIEvents::IsPopupActive) << "the step changes while play is paused";
  EXPECT_FALSE(lesson->states[1].stateParent->ActiveSelf());
  game.Seconds(2.f);
  EXPECT_EQ(lesson->currentState, 1);
  EXPECT_TRUE(lesson->states[1].stateParent->ActiveSelf());
  EXPECT_FALSE(lesson->states[0].stateParent->ActiveSelf());
  EXPECT_EQ(StateAt({0, 2}), GridState::Empty) << "the field grew";
  // The field opens in stages. This cell stays closed after the first step, although the one above
  // the first tower has opened.
  EXPECT_EQ(StateAt({-1, 1}), GridState::Close);
  EXPECT_FALSE(UIEvents::IsPopupActive);

  ASSERT_EQ(defense::PlaceOnCells(game, {{0, 2}}), 1);
  game.Seconds(2.f);
  EXPECT_EQ(lesson->currentState, 2);
  ASSERT_EQ(defense::PlaceOnCells(game, {{-1, 2}}), 1);
  game.Seconds(3.5f);
  // The third placement leads to step 3, and step 4 then follows by itself without a tower. It may
  // already have come by now, so the test accepts 3 or more here and asks for exactly 4 a second
  // later.
  EXPECT_GE(lesson->currentState, 3);
  EXPECT_TRUE(GridObjectsManager::GetCellObjects(GridState::Close).empty()) << "the whole field is open";
  game.Seconds(1.f);
  EXPECT_EQ(lesson->currentState, 4);
  EXPECT_TRUE(lesson->TutorialEnded());
  EXPECT_EQ(waveStarts, 1) << "the lesson starts the first wave itself";
  // One line is logged for each change of step, and going from 0 to 4 takes four.
  EXPECT_EQ(game.CountLogged("Next State"), 4);
  EXPECT_FALSE(PlacementSlotController::Instance()->IsActive()) << "no more towers until the wave ends";

  // Touches during the last step change nothing.
  DragAndDropManager::OnTouching.Raise(true);
  // Leaves time for the closing alert while the touch is still held down, so the touch would have
  // its chance to start a second wave.
  game.Seconds(8.f);
  EXPECT_EQ(LevelCompleteUi::Instance()->uiElements.title->Value, "Tutorial");
  EXPECT_EQ(waveStarts, 1) << "the alert at the end shows without another wave";
}

}  // namespace
}  // namespace mk
