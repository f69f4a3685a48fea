// Tower-defence levels in whole-flow tests: start one, drag offers from the
// timer slots, run waves of a pack the test writes, read the values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/data/UnitData.h"
#include "game/defense/WaveManager.h"
#include "game/supply/PlacementCreator.h"
#include "game/supply/PlacementSlotController.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk::defense {

inline BaseData& Value(GameHarness& game, const char* name) {
  return *game.Content().Db().Find<BaseData>(name);
}
inline int Int(GameHarness& game, const char* name) {
  return MathFormulas::GetIntFromString(Value(game, name).parameters.Value);
}
inline const UnitData* Entry(GameHarness& game, const char* name) {
  return game.Content().Db().Find<UnitData>(name);
}

// Builds the tower-defence level `name` and waits for its placement phase.
inline void StartDefenseLevel(GameHarness& game, const char* name) {
  std::string error;
  ASSERT_TRUE(game.Session().StartLevel(game.Session().LevelId(name), error)) << error;
  game.Seconds(1.2f);
}

// A pack of the given waves, each a list of groups of (enemy, count, delay) entries, with towers to place.
struct PackWriter {
  struct Entry {
    const char* enemy;
    int count;
    float delay;
  };
  struct Group {
    std::vector<Entry> entries;
    float pause;
  };
  std::unique_ptr<WavePackSO> pack = std::make_unique<WavePackSO>("TestWaves");

  PackWriter& Wave(GameHarness& game, const std::vector<Group>& groups) {
    EnemyWave& wave = pack->enemyWaves.emplace_back();
    for (const Group& g : groups) {
      NewWave& group = wave.newWave.emplace_back();
      group.delayTimePerWave = g.pause;
      for (const Entry& e : g.entries)
        group.waveUnits.push_back({defense::Entry(game, e.enemy), e.count, e.delay});
    }
    pack->towerOrderList.push_back({{defense::Entry(game, "ArcherHut")}});
    return *this;
  }
};

// The first offer waiting, pickable, in a timer slot, or null.
inline Unit* WaitingOffer() {
  for (PlacementCreator* slot : PlacementSlotController::Instance()->Slots())
    if (Unit* unit = slot->InSlotUnit(); unit && !unit->isOnAction) return unit;
  return nullptr;
}

// Drags offers onto the cells, one each, waiting for each offer; how many were placed.
inline int PlaceOnCells(GameHarness& game, const std::vector<GridPosition>& cells) {
  int placed = 0;
  for (GridPosition at : cells) {
    Unit* offer = nullptr;
    for (int i = 0; i < 400 && !(offer = WaitingOffer()); ++i) game.Frames(1);
    if (!offer) break;
    game.Frames(15);  // it lands in its tray and becomes pickable
    play::Drag(game, offer, play::FingerFor(play::Board().GetGridCell(at)));
    game.Frames(10);
    ++placed;
  }
  return placed;
}

}  // namespace mk::defense
