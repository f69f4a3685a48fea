/*
 * Checks which cells light up while a unit is dragged, on a live board with a rules component
 * registered at the highlight manager. The manager works out the cells under the dragged unit and
 * calls the rules only when those cells change; the rules then choose what to light. The merge
 * rules preview a landing, a merge or a booster's hits, and the neighbour merge rules preview a
 * chain of equal units. CleanData resets the manager between drags, so the tests call it before
 * reusing the board or the rules.
 */
#include <gtest/gtest.h>

#include "game/grid/states/GridEmptyState.h"
#include "game/input/DragAndDropManager.h"
#include "game/input/MergeHighlightRules.h"
#include "game/input/NeiMergeHighlight.h"
#include "tests/game/rules/RulesBoard.h"

namespace mk::test {
namespace {

// Counts how often the manager consults its rules. It also lights the cells it receives, so the
// tests can see which cells the manager passed on.
class CountingRules : public HighlightRules {
 public:
  void Highlight(const std::vector<Unit*>&, const std::vector<GridCell*>& cells) override {
    ++calls;
    for (GridCell* c : cells) UnitHighLightManager::Instance()->GridHighlight(c);
  }
  int calls = 0;
};

class HighlightTest : public RulesBoard {
 protected:
  template <class Rules>
  Rules* UseRules() {
    // The object is not destroyed here, so a test that loops over several boards creates and
    // removes its rules itself.
    auto* rules = eng::CreateGameObject("Rules")->AddComponent<Rules>();
    Frames(1);  // registers on its first frame
    return rules;
  }
  // Re-evaluates for one dragged unit, as its movement does every drag frame.
  void Hover(Unit* unit, eng::Vec3 at) {
    unit->GetTransform().SetPosition(at);
    highlights->OnHighlight({&unit->GetGameObject()}, true);
  }
  // Keeps the order of the positions, which matters because highlighted cells are compared as a
  // sequence.
  std::vector<GridCell*> Cells(std::initializer_list<GridPosition> at) const {
    std::vector<GridCell*> cells;
    for (GridPosition p : at) cells.push_back(At(p.x, p.z));
    return cells;
  }
  // The Empty state object holds the two highlight objects the tests look at: unitHighlight for a
  // chain and baseHighlight for a running drag.
  GridEmptyState* EmptyTile(int x, int z) const {
    return dynamic_cast<GridEmptyState*>(At(x, z)->GetCellShelter()->emptyState.Get());
  }
};

TEST_F(HighlightTest, MergeRulesLightTheLandingCellOrWhatAMergeOrBoosterWouldHit) {
  struct Case {
    const char* name;
    const UnitData* kind;
    GridPosition over;
    std::vector<GridPosition> lit;
  };
  // Bomb pattern: one to the left, two up.
  const std::vector<std::string> rows{"c c c", "c . c", "c . c", "c C ."};
  // The four rows run from z = 3 down to 0. The bomb over (0, 1) reaches (-1, 1), (0, 2) and (0,
  // 3), but (0, 2) is empty and stays dark. The chick over (0, 0) would merge, so the covered (-1,
  // 0) lights instead of the landing cell. The pail cannot merge there and skips the covered left
  // side for the empty (1, 0).
  const Case cases[] = {
      {"unit over empty: that cell", &chick, {0, 1}, {{0, 1}}},
      {"booster over empty: only its pattern's blocks", &bomb, {0, 1}, {{-1, 1}, {0, 3}}},
      {"equal unit: the merge's covered neighbours", &chick, {0, 0}, {{-1, 0}}},
      {"different unit beside an empty cell: lands there", &pail, {0, 0}, {{1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(rows);
    eng::GameObject* rules = eng::CreateGameObject("Rules");
    rules->AddComponent<MergeHighlightRules>();
    Frames(1);
    Hover(Loose(*c.kind, {}), WorldAt(c.over.x, c.over.z));
    std::vector<GridCell*> expected;
    for (GridPosition p : c.lit) expected.push_back(At(p.x, p.z));
    EXPECT_EQ(highlights->HighlightedCells(), expected);
    // Drops the lit and remembered cells while this case's board and rules still exist.
    highlights->CleanData();
    eng::DestroyImmediate(rules);
  }
}

TEST_F(HighlightTest, TheRulesRunOnlyWhenTheCellsUnderTheUnitChange) {
  Build({". . .", ". . ."});
  auto* rules = UseRules<CountingRules>();
  Unit* unit = Loose(chick, {});
  Hover(unit, WorldAt(0, 0));
  Hover(unit, WorldAt(0, 0) + eng::Vec3(0.4f, 0, 0.3f));  // still over the same cell
  Hover(unit, WorldAt(0, 0) + eng::Vec3(-0.3f, 0, -0.2f));
  // Three evaluations at different points over one cell count as a single change, so the rules ran
  // only for the first.
  EXPECT_EQ(rules->calls, 1);
  EXPECT_EQ(highlights->HighlightedCells(), Cells({{0, 0}}));
  Hover(unit, WorldAt(1, 1));
  EXPECT_EQ(rules->calls, 2);
  EXPECT_EQ(highlights->HighlightedCells(), Cells({{1, 1}}));
  highlights->CleanData();  // a drop: the next frame over the same cell lights again
  Hover(unit, WorldAt(1, 1));
  EXPECT_EQ(rules->calls, 3);
}

TEST_F(HighlightTest, NeighbourMergeLightsAChainOfTwoOrMoreEqualUnits) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<GridPosition> lit;  // same units' cells, then the target (0, 1)
    bool pulses;
  };
  // The dragged chick needs two equal units connected to its target. They may lie on both sides or
  // in a line, as with (1, 1) and (1, 2), where the second is reached through the first. With
  // fewer, only the target is lit and it does not pulse.
  const Case cases[] = {
      {"one equal beside", {". . .", "C . .", ". . ."}, {{0, 1}}, false},
      {"two equal beside", {". . .", "C . C", ". . ."}, {{-1, 1}, {1, 1}, {0, 1}}, true},
      {"one beside, one beyond it", {". . C", ". . C", ". . ."}, {{1, 1}, {1, 2}, {0, 1}}, true},
      {"a different unit does not chain", {". . P", ". . C", ". . ."}, {{0, 1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.rows);
    eng::GameObject* rules = eng::CreateGameObject("Rules");
    rules->AddComponent<NeiMergeHighlight>();
    Frames(1);
    Hover(Loose(chick, {}), WorldAt(0, 1));
    std::vector<GridCell*> expected;
    for (GridPosition p : c.lit) expected.push_back(At(p.x, p.z));
    EXPECT_EQ(highlights->HighlightedCells(), expected);
    EXPECT_EQ(EmptyTile(0, 1)->unitHighlight->ActiveSelf(), c.pulses);
    highlights->CleanData();
    eng::DestroyImmediate(rules);
  }
}

TEST_F(HighlightTest, NeighbourMergeOverAClosedCellLightsNothing) {
  Build({". . .", "C # C", ". . ."});
  auto* rules = UseRules<NeiMergeHighlight>();
  // Calls the rules directly, bypassing the manager's choice of cell. The chicks on both sides
  // would form a chain, but the closed target must prevent any lighting.
  rules->Highlight({Loose(chick, {})}, {At(0, 1)});  // a pack asks for the cell straight under it
  EXPECT_TRUE(highlights->HighlightedCells().empty());
}

TEST_F(HighlightTest, NeighbourMergeShowsEveryEmptyCellWhileADragLasts) {
  Build({". C ."});
  UseRules<NeiMergeHighlight>();
  // This highlight follows the touch event alone: no unit is hovered here, and ending the touch
  // switches it off again.
  DragAndDropManager::OnTouching.Raise(true);
  EXPECT_TRUE(EmptyTile(-1, 0)->baseHighlight->ActiveSelf());
  EXPECT_TRUE(EmptyTile(1, 0)->baseHighlight->ActiveSelf());
  DragAndDropManager::OnTouching.Raise(false);
  EXPECT_FALSE(EmptyTile(-1, 0)->baseHighlight->ActiveSelf());
}

}  // namespace
}  // namespace mk::test
