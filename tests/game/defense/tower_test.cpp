// Towers on a real tower-defence board: the build phase, restored towers, a
// tower killed by enemies, the farm's flock and a turret's choice of target.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/defense/ConstructionManager.h"
#include "game/defense/DamageableEnemy.h"
#include "game/defense/FarmManager.h"
#include "game/defense/TargetFinder.h"
#include "game/defense/TowerUnit.h"
#include "game/defense/UnitAttackManager.h"
#include "game/ui/AnimManager.h"
#include "game/units/UnitCreator.h"
#include "tests/game/flows/DefensePlay.h"

namespace mk {
namespace {

// Gives null for a unit that is not a tower, and for a null unit, so callers assert on the result
// before using it.
TowerUnit* Tower(Unit* unit) { return dynamic_cast<TowerUnit*>(unit); }

// Follows two ways for a tower to reach the board. One placed by the player goes through a build
// phase during which it can't shoot or be hit, while one created directly on a cell skips that
// phase and is ready within two frames at full health.
TEST(TowerFlow, APlacedTowerBuildsThenShootsAndARestoredOneShootsAtOnce) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  ASSERT_EQ(defense::PlaceOnCells(game, {{-2, 2}}), 1);
  TowerUnit* placed = Tower(play::Board().GetGridCell({-2, 2})->GetBaseUnit());
  ASSERT_NE(placed, nullptr);
  // Half a second falls well inside the build time; the later wait brings the total to 2.2 s,
  // safely past its end.
  game.Seconds(0.5f);
  // ArcherHut builds for 1.5 s: model hidden, busy (no hits), bar draining, turrets off.
  EXPECT_TRUE(placed->constructionManager->IsBuilding());
  EXPECT_FALSE(placed->animManager->animParent->ActiveSelf());
  EXPECT_TRUE(placed->isOnAction);
  EXPECT_LT(placed->constructionManager->BarFill(), 1.f);
  EXPECT_FALSE(placed->IsShooting());
  game.Seconds(1.7f);
  EXPECT_TRUE(placed->animManager->animParent->ActiveSelf());
  EXPECT_FALSE(placed->isOnAction);
  EXPECT_TRUE(placed->IsShooting()) << "its actions ended, its turrets are on";

  // The false argument is what sets this tower apart from the placed one: it appears without
  // building.
  TowerUnit* restored = Tower(UnitCreator::CreateGridUnit(play::Board().GetGridCell({2, 2}), false,
                                                          defense::Entry(game, "CannonCart")));
  ASSERT_NE(restored, nullptr);
  game.Frames(2);
  EXPECT_FALSE(restored->constructionManager->IsBuilding());
  EXPECT_TRUE(restored->IsShooting());
  EXPECT_FLOAT_EQ(restored->damageableUnit->CurrentHealth(),
                  defense::Entry(game, "CannonCart")->attributes.health);
}

// Death has to release the grid cell as well as remove the tower, otherwise the cell would stay
// occupied with nothing on it.
TEST(TowerFlow, ATowerKilledByEnemiesLeavesItsCellFree) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  GridCell* cell = play::Board().GetGridCell({2, 2});
  TowerUnit* tower = Tower(UnitCreator::CreateGridUnit(cell, false, defense::Entry(game, "ArcherHut")));
  game.Frames(2);
  ASSERT_TRUE(tower->IsShooting());
  // The checks after this go through the cell and leave the tower pointer alone, since the tower
  // may be gone once the half second has passed.
  tower->damageableUnit->Kill();
  game.Seconds(0.5f);
  EXPECT_EQ(cell->GetGridState(), GridState::Empty);
  EXPECT_EQ(cell->GetBaseUnit(), nullptr);
}

// The flock fills up to the smaller of farm health and cap: health 5 with cap 3 gives 3 animals,
// and a flock already at 3 stays there. A hit takes one animal, except that the last one stays
// while health is above 1: health 3 with one animal keeps it, health 1 loses it.
TEST(FarmManager, TheFlockGrowsToItsCapAndKeepsItsLastAnimalWhileTheFarmHasMoreToLose) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  FarmManager* farm = FarmManager::Instance();
  BaseData& health = defense::Value(game, "BaseHealth");
  // before is the flock size to start from, after the size expected, and hit chooses between
  // losing an animal and topping up the flock.
  struct Case {
    const char* value;
    int cap, before, after;
    bool hit;
  };
  for (const Case c : {Case{"5", 3, 0, 3, false}, Case{"5", 3, 3, 3, false}, Case{"3", 3, 1, 1, true},
                       Case{"1", 3, 1, 0, true}, Case{"2", 5, 2, 1, true}}) {
    SCOPED_TRACE(std::string("farm ") + c.value + ", " + std::to_string(c.before) + " animals");
    // Empties the flock left by the previous case. Health is set to zero first because a healthier
    // farm refuses to give up its last animal, and this loop would then never end.
    while (farm->AnimalCount() > 0) {
      health.CleanAndUpdate("0");
      farm->RemoveAnimal();
    }
    game.Frames(2);
    farm->maxAnimalCount = c.cap;
    // Health doubles as the wanted flock size here, so CreateAnimals makes exactly the starting
    // number. The case's real health is set only afterwards.
    health.CleanAndUpdate(std::to_string(c.before));
    farm->CreateAnimals();
    ASSERT_EQ(farm->AnimalCount(), c.before);
    health.CleanAndUpdate(c.value);
    if (c.hit)
      farm->RemoveAnimal();
    else
      farm->CreateAnimals();
    game.Frames(2);
    EXPECT_EQ(farm->AnimalCount(), c.after);
  }
}

// The finder keeps a queue of units in range and the turret aims at its head. Units are added and
// removed by direct calls, so the test controls the order of arrival without moving anything
// through a collider.
TEST(TargetFinder, TargetsAreServedInArrivalOrderAndTheRangeShowsWhileOneIsThere) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  TowerUnit* tower = Tower(UnitCreator::CreateGridUnit(play::Board().GetGridCell({-2, 2}), false,
                                                       defense::Entry(game, "ArcherHut")));
  game.Frames(2);
  UnitAttackManager* turret = tower->Turrets().front().Get();
  // The cast gives null if the turret carries another kind of finder, which the assertion below
  // catches.
  auto* finder = dynamic_cast<TargetFinderWithCollider*>(turret->targetFinder.Get());
  ASSERT_NE(finder, nullptr);
  EXPECT_FALSE(finder->RangeShown());
  // Two plain receivers walk into range: A, then B.
  auto make = [](const char* name) {
    eng::GameObject* go = eng::CreateGameObject(name);
    auto* unit = go->AddComponent<Unit>();
    auto* receiver = go->AddComponent<DamageableEnemy>();
    Attributes a;
    // Some health is needed for the unit to count as a living target.
    a.health = 100;
    receiver->SetStats(unit, a);
    return unit;
  };
  Unit* a = make("A");
  Unit* b = make("B");
  finder->AddTarget(a);
  finder->AddTarget(b);
  EXPECT_EQ(turret->Target.Get(), &a->GetGameObject());
  EXPECT_TRUE(finder->RangeShown());
  // No RemoveTarget call follows for A: the finder has to drop a dead unit by itself.
  a->DestroyUnit();  // its death moves the turret on
  EXPECT_EQ(turret->Target.Get(), &b->GetGameObject());
  finder->RemoveTarget(b);
  EXPECT_EQ(turret->Target.Get(), nullptr);
  EXPECT_FALSE(finder->RangeShown());

  // Many come and go: the first still there is served, and one that leaves
  // and comes back queues at the end.
  std::vector<Unit*> u;
  for (const char* name : {"U0", "U1", "U2", "U3", "U4", "U5"}) u.push_back(make(name));
  for (Unit* unit : u) finder->AddTarget(unit);
  // Adding a unit twice must not queue it twice. The first step below expects 5 units after one
  // leaves; a duplicate would make it 6.
  finder->AddTarget(u[2]);  // already there
  // unit and first are indexes into u: the unit that moves, and the one that should be at the head
  // afterwards.
  struct Step {
    int unit;
    bool add;
    int first, count;
  };
  // The queue starts as 0 1 2 3 4 5. Removing 1, 0, 3 and 4 leaves 2 5; unit 1 comes back behind
  // them as 2 5 1, so when 2 leaves the head is 5, and 1 is served only after 5 has gone.
  for (const Step& s : {Step{1, false, 0, 5}, Step{0, false, 2, 4}, Step{3, false, 2, 3}, Step{4, false, 2, 2},
                        Step{1, true, 2, 3}, Step{2, false, 5, 2}, Step{5, false, 1, 1}}) {
    SCOPED_TRACE(s.unit);
    if (s.add)
      finder->AddTarget(u[static_cast<std::size_t>(s.unit)]);
    else
      finder->RemoveTarget(u[static_cast<std::size_t>(s.unit)]);
    EXPECT_EQ(finder->FirstTarget(), u[static_cast<std::size_t>(s.first)]);
    EXPECT_EQ(finder->TargetCount(), s.count);
    EXPECT_EQ(turret->Target.Get(), &u[static_cast<std::size_t>(s.first)]->GetGameObject());
  }
}

}  // namespace
}  // namespace mk
