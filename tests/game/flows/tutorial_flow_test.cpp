// The two tutorials from the player's side, with their times: the placement
// hand on the first level (shown, hidden while a drag is on, back 0.55 s after
// it, gone for good at the first popup) and the reuse hand of the refill yard
// (on the refill tag while no pair beside blocks stands on the board, on such
// a pair once there is one), and neither shown again on a replay of the list.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/data/BaseData.h"
#include "game/data/LevelDataSO.h"
#include "game/grid/GridSlotControl.h"
#include "game/level/LevelSO.h"
#include "game/tutorial/PlacementTutorialManager.h"
#include "game/tutorial/ReuseTutorialManager.h"
#include "game/ui/SettingsUI.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

eng::Vec3 Ground(eng::Vec3 p) { return {p.x, 0.f, p.z}; }

// Frames until `shown` says so, at most `seconds`; the seconds it took, or -1.
template <class Pred>
float SecondsUntil(GameHarness& game, float seconds, Pred shown) {
  for (int frame = 1; frame <= static_cast<int>(seconds * 60.f); ++frame) {
    game.Frames(1);
    if (shown()) return static_cast<float>(frame) / 60.f;
  }
  return -1.f;
}

TEST(TutorialFlow, ThePlacementHandDragsAnOfferToItsCellHidesWhileDraggingAndEndsAtAPopup) {
  GameHarness game;
  game.Start();
  auto* tutorial = eng::FindObjectOfType<PlacementTutorialManager>();
  ASSERT_NE(tutorial, nullptr) << "the first level is a tutorial level";
  TutorialHand& hand = *tutorial->hand;
  EXPECT_FALSE(hand.HandShown());

  // It waits 0.55 s, then for the first offer (the slots fill after a second).
  ASSERT_GT(SecondsUntil(game, 3.f, [&] { return hand.HandShown(); }), 0.55f);
  const Unit* offer = nullptr;
  for (const eng::Ref<Unit>& u : UnitPlacementSlot::Instance()->GetInSlotUnits())
    if (u && glm::distance(Ground(u->GetTransform().Position()), tutorial->StartPoint()) < 1e-3f)
      offer = u.Get();
  ASSERT_NE(offer, nullptr) << "the hand starts on an offer";
  EXPECT_LT(glm::distance(hand.GroundPoint(), tutorial->StartPoint()), 1e-3f);
  EXPECT_FALSE(hand.LineShown());
  game.Seconds(0.5f);
  EXPECT_TRUE(hand.LineShown()) << "the line follows half a second after the hand";

  // Its target: a unit of the offer's kind beside blocks.
  const GridCell* target = play::Board().GetGridCell(play::Board().GetGridPosition(tutorial->EndPoint()));
  ASSERT_NE(target, nullptr);
  ASSERT_NE(target->GetBaseUnit(), nullptr);
  EXPECT_EQ(target->GetBaseUnit()->GetUnitSo(), offer->GetUnitSo());
  EXPECT_FALSE(GridSlotControl::GetNeighborLockGridCell(*target).empty());
  game.Seconds(1.2f);
  EXPECT_LT(glm::distance(hand.GroundPoint(), tutorial->EndPoint()), 0.05f) << "it slid there in a second";
  EXPECT_EQ(hand.Sprite(), "HandPress");

  // A drag hides it at once; 0.55 s after the drag it starts again.
  Unit* dragged = const_cast<Unit*>(offer);
  const eng::Vec3 from = dragged->GetTransform().Position() + eng::Vec3{0.f, 0.4f, 0.f};
  game.Session().Press(play::Screen(from));
  game.Frames(1);
  EXPECT_FALSE(hand.HandShown());
  EXPECT_FALSE(hand.LineShown());
  game.Session().Release(play::Screen(from));
  game.Frames(1);
  const float back = SecondsUntil(game, 2.f, [&] { return hand.HandShown(); });
  EXPECT_GE(back, 0.55f);
  EXPECT_LE(back, 0.7f);

  // The first popup ends it for good: closing the settings does not bring it back.
  SettingsUI::Instance()->CanvasControl(true);
  game.Frames(1);
  EXPECT_FALSE(hand.HandShown());
  EXPECT_FALSE(tutorial->IsActive());
  SettingsUI::Instance()->Resume();
  game.Seconds(3.f);
  EXPECT_FALSE(hand.HandShown());
  EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf());
}

TEST(TutorialFlow, TheReuseHandTapsTheRefillTagUntilAPairBesideBlocksStandsOnTheBoard) {
  GameHarness game;
  game.Start();
  std::string error;
  ASSERT_TRUE(game.Session().StartLevel(game.Session().LevelId("Level_004"), error)) << error;
  auto* tutorial = eng::FindObjectOfType<ReuseTutorialManager>();
  ASSERT_NE(tutorial, nullptr);
  TutorialHand& hand = *tutorial->hand;
  const float shown = SecondsUntil(game, 2.f, [&] { return hand.HandShown(); });
  EXPECT_NEAR(shown, ReuseTutorialManager::kStartDelay, 2.f / 60.f) << "a second after its first frame";

  // No equal pair borders blocks on the yard's design: the hand taps the refill tag.
  ASSERT_TRUE(tutorial->refillButton);
  const eng::Vec3 tag = Ground(tutorial->refillButton->GetTransform().Position());
  EXPECT_LT(glm::distance(tutorial->StartPoint(), tag), 1e-3f);
  EXPECT_LT(glm::distance(tutorial->EndPoint(), tag), 1e-3f);

  // The chick at (-1, 0) moved beside the crates at (-1, 4), over the chick at (-1, 3): a pair
  // beside blocks, so the hand drags from the other chick onto the one beside the crates.
  GridCell* beside = play::Board().GetGridCell({-1, 4});
  play::Drag(game, play::Board().GetGridCell({-1, 0})->GetBaseUnit(), play::FingerFor(beside));
  game.Seconds(1.f);
  ASSERT_NE(beside->GetBaseUnit(), nullptr);
  EXPECT_EQ(play::Board().GetGridPosition(tutorial->StartPoint()), (GridPosition{-1, 3}));
  EXPECT_EQ(play::Board().GetGridPosition(tutorial->EndPoint()), (GridPosition{-1, 4}));
  EXPECT_TRUE(hand.HandShown());
}

TEST(TutorialFlow, AReplayOfTheListShowsNoTutorial) {
  GameHarness game;
  game.Start();
  BaseData* level = game.Content().LevelData()->GetObjectData(DataTypes::Level);
  level->parameters.Value = std::to_string(game.Session().LevelCount());  // every level won once
  BaseData* fake = game.Content().LevelData()->GetObjectData(DataTypes::FakeLevel);
  fake->parameters.Value = std::to_string(game.Session().LevelId("Level_004"));
  game.Content().LevelData()->SaveData();
  game.Restart();
  ASSERT_EQ(game.BuiltLevel()->Name(), "Level_004");
  EXPECT_EQ(eng::FindObjectOfType<ReuseTutorialManager>(true), nullptr);
}

}  // namespace
}  // namespace mk
