// The shipped ground cell and blocks build through the cell templates.
#include <gtest/gtest.h>

#include "game/content/ContentLoader.h"
#include "game/grid/GridStateManager.h"
#include "tests/game/grid/BoardFixture.h"

namespace mk::test {
namespace {

// Loads the shipped content into db and leaves the level layout to the test. The constructor uses
// EXPECT because the fatal ASSERT macros return from the function and cannot be used in a
// constructor.
class ShippedCellsTest : public BoardTest {
 protected:
  ShippedCellsTest() {
    const ContentLoadReport report = LoadContent(MERGEKEEP_SOURCE_DIR "/content", StandardContentKinds(), db);
    EXPECT_TRUE(report.Ok());
  }
  const PrefabData* Find(const char* name) const { return db.Find<PrefabData>(name); }
  AssetDatabase db;
};

TEST_F(ShippedCellsTest, GroundCellsCarryStacksOfTheShippedBlocks) {
  const PrefabData* ground = Find("GroundCell");
  const PrefabData* crate = Find("Crate");
  const PrefabData* hay = Find("HayBale");
  const PrefabData* stone = Find("Stone");
  ASSERT_TRUE(ground && crate && hay && stone);
  settings = packs.Settings(1, 2);
  // The blocks are listed from the bottom up, and GetCells returns them in the same order.
  settings.initialGridBoards = {Entry(GridState::Cell, 0, 0, ground, {crate, hay, stone}),
                                Entry(GridState::Empty, 0, 1, ground)};
  Build();
  const auto& blocks = ShelterAt(0, 0)->GetCells();
  ASSERT_EQ(blocks.size(), 3u);
  // Each stands on the one below: stackHeight (board units) times the cell size 2.
  EXPECT_FLOAT_EQ(blocks[1]->GetTransform().Position().y, 0.6f);
  EXPECT_FLOAT_EQ(blocks[2]->GetTransform().Position().y, 0.6f + 0.7f);
  EXPECT_EQ(blocks[2]->PrefabData, stone);
  EXPECT_EQ(ShelterAt(0, 1)->GetShownState(), GridState::Empty);
}

}  // namespace
}  // namespace mk::test
