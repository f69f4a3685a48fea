/*
 * Drops units on a live board through the drop manager and checks where they end up under the
 * merge and the tower defence rules. Each test builds a board, adds a rules component and runs a
 * frame so that it registers, and only then offers a unit. A drop either lands on a cell, merges
 * there or is refused, in which case the unit is sent back. Refusals are recognised by their log
 * message and by the position handed to a recording movement component. DropControl is checked
 * separately, as it answers whether a drop would fit and affects the highlighting.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/input/MergeDropRules.h"
#include "game/input/TowerDefenceModUnitDropRules.h"
#include "game/units/GridBaseUnit.h"
#include "tests/game/rules/RulesBoard.h"

namespace mk::test {
namespace {

// A movement that remembers where a unit was sent back to.
class RecordingMovement : public UnitBaseMovement {
 public:
  // The co_return makes this a coroutine although it never waits. The unit is not moved and
  // endAction is not invoked; only the requested destination is kept.
  eng::Routine MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger) override {
    (void)endAction;
    (void)activateTouchTrigger;
    sentTo = movePos;
    co_return;
  }
  std::optional<eng::Vec3> sentTo;
};

class DropRulesTest : public RulesBoard {
 protected:
  // A loose unit whose return trips are recorded.
  Unit* Offered(const UnitData& kind, eng::Vec3 at) {
    // The kind must create a GridBaseUnit, because its unitMovement is replaced here. Each call
    // points recorder at the newest unit's component, so it describes only the unit offered last.
    Unit* unit = Loose(kind, at);
    auto* grid = dynamic_cast<GridBaseUnit*>(unit);
    recorder = unit->GetGameObject().AddComponent<RecordingMovement>();
    grid->unitMovement = recorder;
    return unit;
  }
  RecordingMovement* recorder = nullptr;
};

TEST_F(DropRulesTest, DropsLandMergeOrGoBack) {
  enum class Rules { Merge, TowerDefence };
  enum class Outcome { Lands, Merges, Refused };
  struct Case {
    const char* name;
    Rules rules;
    std::vector<std::string> rows;
    eng::Vec3 offset;  // from the centre of (0, 1)
    Outcome outcome;
    GridPosition at;  // where it lands or merges
  };
  // Both rule sets are given the same kinds of board, but an equal unit underneath separates them:
  // merging turns the pair into a hen, while tower defence refuses the drop even with (1, 1)
  // empty. A different unit underneath lets the drop pass on to that empty cell.
  const Case cases[] = {
      {"different unit: first usable neighbour",
       Rules::Merge,
       {"# # #", "# P .", ". # #"},
       {},
       Outcome::Lands,
       {1, 1}},
      {"equal unit though slightly off",
       Rules::Merge,
       {"# # #", "# P C", "# # #"},
       {0.6f, 0, 0.3f},
       Outcome::Merges,
       {1, 1}},
      {"equal unit straight under", Rules::Merge, {"# # #", "# C .", "# # #"}, {}, Outcome::Merges, {0, 1}},
      {"closed cell, nothing usable", Rules::Merge, {"# # #", "# # #", "# # #"}, {}, Outcome::Refused, {}},
      {"tower defence: occupied", Rules::TowerDefence, {"# # #", "# C #", "# # #"}, {}, Outcome::Refused, {}},
      {"tower defence: equal unit, empty beside",
       Rules::TowerDefence,
       {"# # #", "# C .", "# # #"},
       {},
       Outcome::Refused,
       {}},
      {"tower defence: unusable, empty beside",
       Rules::TowerDefence,
       {"# # #", "# P .", "# # #"},
       {},
       Outcome::Lands,
       {1, 1}},
      {"outside the board", Rules::Merge, {"# # #", "# . #", "# # #"}, {0, 0, 9.f}, Outcome::Refused, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.rows);
    eng::GameObject* rules = eng::CreateGameObject("Rules");
    if (c.rules == Rules::Merge)
      rules->AddComponent<MergeDropRules>();
    else
      rules->AddComponent<TowerDefenceModUnitDropRules>();
    Frames(1);  // the rules register on their first frame
    // Without this, a refusal logged by an earlier case could satisfy the message check of a later
    // one.
    log.Clear();
    Unit* unit = Offered(chick, WorldAt(0, 1) + c.offset);
    unit->SetLastDropPosition({5.f, 0.f, -3.f});
    dropManager->OnDrop(&unit->GetGameObject());
    // Gives the landing, merge or return time to finish before the board is read.
    Frames(60);
    switch (c.outcome) {
      case Outcome::Lands:
        EXPECT_EQ(unit->GetGridCell(), At(c.at.x, c.at.z));
        EXPECT_EQ(KindAt(c.at.x, c.at.z), &chick);
        EXPECT_EQ(StateAt(c.at.x, c.at.z), GridState::Unit);
        break;
      case Outcome::Merges:
        EXPECT_EQ(KindAt(c.at.x, c.at.z), &hen);
        break;
      case Outcome::Refused:
        EXPECT_TRUE(log.Contains("Can Not Drop Here!"));
        EXPECT_EQ(unit->GetGridCell(), nullptr);
        // The destination must be the last drop position set above, not the point of release.
        EXPECT_EQ(recorder->sentTo, std::optional<eng::Vec3>(eng::Vec3(5.f, 0.f, -3.f)));
        break;
    }
    // Removed at once so that the next case starts with its own rules component only.
    eng::DestroyImmediate(rules);
  }
}

TEST_F(DropRulesTest, ABoardUnitDroppedOnItsOwnCellGoesBackToIt) {
  Build({"# # #", "# C .", "# # #"});
  eng::CreateGameObject("Rules")->AddComponent<MergeDropRules>();
  Frames(1);
  Unit* unit = At(0, 1)->GetBaseUnit();
  int backs = 0;
  auto sub = unit->BackToPrevPositionEvent.Subscribe([&](Unit*) { ++backs; });
  // The cell under the unit holds the unit itself, which matches its own kind. It must neither
  // merge with itself nor move to the empty (1, 1), but raise its return event once and keep its
  // cell.
  dropManager->OnDrop(&unit->GetGameObject());
  EXPECT_TRUE(log.Contains("Can Not Drop Here!"));
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(unit->GetGridCell(), At(0, 1));
  EXPECT_EQ(StateAt(0, 1), GridState::Unit);
}

TEST_F(DropRulesTest, APackTestRefusesOffBoardAndClearsTheLighting) {
  Build({"# . #"});
  eng::CreateGameObject("Rules")->AddComponent<MergeDropRules>();
  Frames(1);
  Unit* over = Loose(chick, WorldAt(0, 0));
  highlights->GridHighlight(At(0, 0));
  EXPECT_TRUE(dropManager->DropControl(&over->GetGameObject()));
  // A fitting position leaves the existing highlight alone; only the refusal below clears it.
  EXPECT_EQ(highlights->HighlightedCells().size(), 1u);
  Unit* off = Loose(chick, WorldAt(0, 0) + eng::Vec3(0, 0, 9.f));
  EXPECT_FALSE(dropManager->DropControl(&off->GetGameObject()));
  EXPECT_TRUE(highlights->HighlightedCells().empty());
}

}  // namespace
}  // namespace mk::test
