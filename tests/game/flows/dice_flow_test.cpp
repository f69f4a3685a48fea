// The dice placement: an order of one entry or none is filled with 30 that
// cycle through the kinds; on the level's first frame its first two dice
// start right of the camera and slide into their slots in 0.2 s; a level
// built again on the same content deals the same two from the grown order.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "game/data/DicePackSO.h"
#include "game/data/DiceSO.h"
#include "game/data/LevelDataSO.h"
#include "game/level/LevelSO.h"
#include "game/level/SceneManageTool.h"
#include "game/supply/Dice.h"
#include "game/supply/DicePlacement.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

std::vector<std::string> Names(const std::vector<const PrefabData*>& order) {
  std::vector<std::string> names;
  for (const PrefabData* d : order) names.push_back(d ? d->Name() : "-");
  return names;
}

TEST(DiceOrder, FillsAnOrderOfOneEntryOrNoneByCyclingTheKinds) {
  DiceSO one("1"), two("2"), three("3");
  struct Case {
    const char* label;
    std::vector<const PrefabData*> kinds, order;
    std::size_t length;
    std::vector<std::string> head;  // the first entries afterwards
  };
  const Case cases[] = {
      {"three kinds, empty", {&one, &two, &three}, {}, 30, {"1", "2", "3", "1", "2", "3", "1"}},
      {"one entry kept first", {&one, &two, &three}, {&three}, 31, {"3", "1", "2", "3", "1"}},
      {"two entries kept as they are", {&one, &two}, {&two, &two}, 2, {"2", "2"}},
      {"a single kind", {&two}, {}, 30, {"2", "2", "2"}},
      {"no kinds: nothing to cycle", {}, {}, 0, {}},
  };
  for (const Case& c : cases) {
    DicePackSO pack("Cup");
    pack.selectedDices = c.kinds;
    pack.diceOrder = c.order;
    DicePlacement::FillOrder(pack);
    const std::vector<std::string> names = Names(pack.diceOrder);
    ASSERT_EQ(names.size(), c.length) << c.label;
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(c.head.size())), c.head)
        << c.label;
    if (c.length == 30 && c.kinds.size() == 3) {
      EXPECT_EQ(names.back(), "3") << c.label;
    }
  }
}

struct DiceTable : ::testing::Test {
  GameHarness game;

  void SetUp() override {
    game.Start();
    const int id = game.Session().LevelId("Level_DiceTable");
    ASSERT_GE(id, 0);
    game.Content().LevelData()->GetObjectData(DataTypes::Level)->CleanAndUpdate(std::to_string(id));
    game.Restart();
    ASSERT_EQ(game.BuiltLevel()->Name(), "Level_DiceTable");
  }
  DicePackSO& Pack() { return *game.Content().Db().Find<DicePackSO>("FarmDice"); }
  static DicePlacement& Placement() {
    DicePlacement* p = eng::FindObjectOfType<DicePlacement>();
    EXPECT_TRUE(p);
    return *p;
  }
  // Runs frames until the placement has dealt; the frames it took.
  int UntilDealt() {
    int frames = 0;
    while (!eng::FindObjectOfType<Dice>() && frames < 10) {
      game.Frames(1);
      ++frames;
    }
    return frames;
  }
  static eng::Vec3 At(const eng::Ref<eng::GameObject>& go) { return go->GetTransform().Position(); }
};

TEST_F(DiceTable, DealsTheFirstTwoOfTheOrderIntoTheirSlotsInAFifthOfASecond) {
  const int waited = UntilDealt();
  EXPECT_LE(waited, 1) << "the dice come on the placement's first frame";
  DicePlacement& placement = Placement();
  ASSERT_TRUE(placement.dices.mainDice && placement.dices.secondDice);
  EXPECT_EQ(placement.dices.mainDice->Name(), "DiceOne");
  EXPECT_EQ(placement.dices.secondDice->Name(), "DiceTwo");
  EXPECT_EQ(Pack().diceOrder.size(), 30u);

  // Right of the camera (a perspective view's point at depth 0 is the camera itself), at 1.25 on z 0.
  const eng::Vec3 camera = eng::Camera::Main()->GetTransform().Position();
  EXPECT_NEAR(placement._outOffScreenPos.x, camera.x + placement.slotSpace, 1e-4f);
  EXPECT_FLOAT_EQ(placement._outOffScreenPos.y, 1.25f);
  EXPECT_FLOAT_EQ(placement._outOffScreenPos.z, 0.f);
  EXPECT_EQ(&placement.dices.mainDice->GetTransform().Parent()->GetGameObject(),
            placement.slotElements.diceParent.Get());

  const eng::Vec3 mainSlot = At(placement.slotElements.mainSlot);
  const eng::Vec3 secondSlot = At(placement.slotElements.secondSlot);
  // The slide runs from the frame the dice are dealt in: 12 frames of 1/60 s in all.
  EXPECT_GT(glm::distance(At(placement.dices.mainDice), mainSlot), 0.5f) << "still on its way";
  game.Frames(10);
  EXPECT_GT(glm::distance(At(placement.dices.mainDice), mainSlot), 1e-3f) << "a frame short of 0.2 s";
  game.Frames(1);
  EXPECT_LT(glm::distance(At(placement.dices.mainDice), mainSlot), 1e-4f);
  EXPECT_LT(glm::distance(At(placement.dices.secondDice), secondSlot), 1e-4f);
}

TEST_F(DiceTable, ALevelBuiltAgainDealsFromTheGrownOrder) {
  UntilDealt();
  ASSERT_EQ(Pack().diceOrder.size(), 30u);
  SceneManageTool::Instance()->RestartScene();
  game.Frames(3);
  UntilDealt();
  DicePlacement& placement = Placement();
  ASSERT_TRUE(placement.dices.mainDice && placement.dices.secondDice);
  EXPECT_EQ(placement.dices.mainDice->Name(), "DiceOne");
  EXPECT_EQ(placement.dices.secondDice->Name(), "DiceTwo");
  EXPECT_EQ(Pack().diceOrder.size(), 30u) << "an order of two or more is not filled again";
}

}  // namespace
}  // namespace mk
