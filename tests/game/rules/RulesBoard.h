// A farm board drawn as text for the component tests of the rules: real cell
// objects and blocks, real units from the "Unit" template that merge through
// the "Merge" action asset, and the drop and highlight managers. The plain
// rules are tested over TextBoard, the same legend without an engine.
//   Build({"c  .  #",      top row (highest z) first; codes:
//          "C  P  cc"});   . Empty  # Close  - Null  c/cc/ccc Cell with 1-3 crates (hidden unit: Chick)
//                          C Chick  H Hen  R Rooster (last level)  P Pail  B Bomb (a booster)
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/grid/GridCanClose.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/input/UnitDropManager.h"
#include "game/input/UnitHighLightManager.h"
#include "game/level/LevelCreateManager.h"
#include "game/ui/UIEvents.h"
#include "game/units/MergeAction.h"
#include "game/units/Unit.h"
#include "game/units/UnitActionSO.h"
#include "game/units/UnitCreator.h"
#include "game/units/UnitEventManager.h"
#include "game/units/UnitManager.h"
#include "tests/game/grid/BoardFixture.h"

namespace mk::test {

class RulesBoard : public ::testing::Test {
 protected:
  RulesBoard() {
    eng::GameObject* managers = eng::CreateGameObject("Managers");
    managers->AddComponent<GridObjectsManager>();
    creator = managers->AddComponent<CreateGridObjects>();
    manager = managers->AddComponent<GridManager>();
    managers->AddComponent<UnitManager>();
    managers->AddComponent<UnitEventManager>();
    dropManager = managers->AddComponent<UnitDropManager>();
    highlights = managers->AddComponent<UnitHighLightManager>();
    creator->gridParent = eng::CreateGameObject("Board");
    manager->createGridObjects = creator;

    merge.unitActionPrefab.name = MergeAction::TemplateName;
    merge.unitActions = {{UnitActionPosition::Current, 0},
                         {UnitActionPosition::Left, 1},
                         {UnitActionPosition::Right, 1},
                         {UnitActionPosition::Down, 1},
                         {UnitActionPosition::Top, 1}};
    bombPattern.unitActionPrefab.name = MergeAction::TemplateName;
    bombPattern.unitActions = {{UnitActionPosition::Left, 1}, {UnitActionPosition::Top, 2}};
    for (UnitData* u : {&chick, &hen, &rooster, &pail, &bomb}) {
      u->unitPrefab.name = "Unit";
      u->visual.size = {0.5f, 0.6f, 0.5f};
      u->actions = {&merge};
    }
    chick.evolutionPrefabData = &hen;
    hen.evolutionPrefabData = &rooster;
    bomb.prefabDataType = PrefabDataTypes::Boaster;
    bomb.actions = {&bombPattern};
    SetPercents(0, 0, 0);
  }
  ~RulesBoard() override {
    LevelCreateManager::ResetStatics();
    UIEvents::IsPopupActive = false;
  }

  void SetPercents(int closeCell, int closeMerged, int unitSpawn) {
    LevelSettings s;
    s.closeCellPercent = closeCell;
    s.closeMergedGridPercent = closeMerged;
    s.unitSpawnPercent = unitSpawn;
    LevelCreateManager::SetLevelSettings(s);
  }

  void Build(const std::vector<std::string>& rows) {
    std::vector<std::vector<std::string>> codes;
    for (const std::string& row : rows) {
      std::istringstream in(row);
      codes.emplace_back();
      for (std::string code; in >> code;) codes.back().push_back(code);
    }
    settings = packs.Settings(static_cast<int>(codes.front().size()), static_cast<int>(codes.size()));
    const int start = settings.boardSettings.GetStartValue();
    for (std::size_t r = 0; r < codes.size(); ++r)
      for (std::size_t c = 0; c < codes[r].size(); ++c)
        settings.initialGridBoards.push_back(
            Parse(codes[r][c], start + static_cast<int>(c), static_cast<int>(codes.size() - 1 - r)));
    LevelCreateManager::SetLevelData(&settings, {&chick, &hen, &rooster, &pail});
    manager->CreateGrid(settings);
    manager->CreateGridObjects(settings.initialGridBoards);
  }

  InitialGridBoard Parse(const std::string& code, int x, int z) {
    if (code == ".") return Entry(GridState::Empty, x, z, &packs.ground);
    if (code == "#") return Entry(GridState::Close, x, z, &packs.ground);
    if (code == "-") return Entry(GridState::Null, x, z, &packs.ground);
    if (code[0] == 'c')
      return Entry(GridState::Cell, x, z, &packs.ground,
                   std::vector<const PrefabData*>(code.size(), &packs.crate), {&chick});
    const PrefabData* kind = code == "C"   ? &chick
                             : code == "H" ? &hen
                             : code == "R" ? &rooster
                             : code == "P" ? &pail
                                           : &bomb;
    return Entry(GridState::Unit, x, z, &packs.ground, {}, {kind});
  }

  GridCell* At(int x, int z) const { return manager->GetGridCellAtGridPosition({x, z}); }
  eng::Vec3 WorldAt(int x, int z) const { return manager->GetGridSystem()->GetWorldPosition({x, z}); }
  GridState StateAt(int x, int z) const { return At(x, z)->GetGridState(); }
  int BlocksAt(int x, int z) const { return GridCanClose::BlockCount(*At(x, z)); }
  const UnitData* KindAt(int x, int z) const {
    const Unit* u = At(x, z)->GetBaseUnit();
    return u ? u->GetUnitSo() : nullptr;
  }
  // A unit in the air (as if offered by a slot) at `position`.
  Unit* Loose(const UnitData& kind, eng::Vec3 position) {
    eng::GameObject* go = UnitCreator::CreateUnit(position, &kind);
    return go ? go->GetComponent<Unit>() : nullptr;
  }
  void Frames(int n) { engine.RunFrames(n, kFrame); }

  eng::LogCapture log;  // no feedback presets here: their absence is logged, not shown
  FarmPacks packs;
  UnitData chick{"Chick"}, hen{"Hen"}, rooster{"Rooster"}, pail{"Pail"}, bomb{"Bomb"};
  UnitActionSO merge{"Merge"}, bombPattern{"BombPattern"};
  GridSettings settings;
  CreateGridObjects* creator = nullptr;
  GridManager* manager = nullptr;
  UnitDropManager* dropManager = nullptr;
  UnitHighLightManager* highlights = nullptr;
  eng::Engine engine{eng::EngineOptions{.seed = 7}};  // last: its objects go before the kinds they name
};

}  // namespace mk::test
