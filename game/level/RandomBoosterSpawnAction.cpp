/*
 * Counts broken blocks in a text data value and puts a random booster at the spawn point once the
 * count reaches BoosterSpawnAmount. Grid updates go through Count to Check, which refreshes the
 * label and calls CreateBooster. While _boosterUnit is set, counting, granting and buying are all
 * blocked; the booster's first move runs Used, which opens the cycle again.
 */
#include "game/level/RandomBoosterSpawnAction.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/economy/CanBuyControl.h"
#include "game/grid/GridObjectsManager.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/units/GridBaseUnit.h"
#include "game/units/UnitCreator.h"

namespace mk {

void RandomBoosterSpawnAction::Start() {
  // Runs before any block breaks, so a stored count already at 30 grants its booster at once.
  Check();
  _cellsUpdated = GridObjectsManager::GridCellsUpdated.Subscribe(
      [this](GridState previous, GridState now) { Count(previous, now); });
}

int RandomBoosterSpawnAction::Counter() const {
  if (!randomBoosterData) return 0;
  return MathFormulas::GetIntFromString(randomBoosterData->parameters.Value);
}

void RandomBoosterSpawnAction::Count(GridState previous, GridState now) {
  (void)now;
  // A block broke (also one of several, the cell staying a block cell); a waiting booster stops the count.
  if (previous != GridState::Cell || _boosterUnit || !randomBoosterData) return;
  // The new count must be stored before Check reads it back: at 29 this writes "30", and Check
  // then grants.
  randomBoosterData->CleanAndUpdate(std::to_string(Counter() + 1));
  Check();
}

void RandomBoosterSpawnAction::Check() {
  if (_boosterUnit) return;
  const int counter = Counter();
  if (eng::Text* label = uiElements.remainingCountTmp.Get())
    label->Value = std::to_string(BoosterSpawnAmount - counter);
  if (counter >= BoosterSpawnAmount) CreateBooster();
}

void RandomBoosterSpawnAction::CreateBooster() {
  if (!boosterPack || boosterPack->pDataList.empty()) {
    eng::Log::Warning("RandomBoosterSpawnAction: no booster pack to grant from; give the feature a pack");
    return;
  }
  if (_boosterUnit) return;  // one waits already
  if (eng::Text* label = uiElements.remainingCountTmp.Get()) label->Value.clear();
  if (canBuyControl) canBuyControl->CanvasControl(false);
  // A grant can come before the count is full, say at 12; storing 30 makes the next Start grant
  // again if this booster was never moved.
  if (randomBoosterData) randomBoosterData->CleanAndUpdate(std::to_string(BoosterSpawnAmount));
  eng::GameObject* parent = spawnPos ? spawnPos.Get() : &GetGameObject();
  if (!spawnParticle.Empty()) PrefabCreatorScript::CreateInsideParent(spawnParticle, parent);

  const auto& kinds = boosterPack->pDataList;
  // Relies on Range leaving out its upper bound: four kinds give an index from 0 to 3.
  const PrefabData* kind =
      kinds[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(kinds.size())))];
  eng::GameObject* go = UnitCreator::CreateUnit(eng::Vec3{0.f}, kind);
  auto* booster = go ? go->GetComponent<GridBaseUnit>() : nullptr;
  if (!booster) {
    if (go) PrefabCreatorScript::DestroyGameObject(go);
    eng::Log::Error("RandomBoosterSpawnAction: booster '" + kind->Name() + "' has no grid unit template");
    return;
  }
  go->GetTransform().SetParent(&parent->GetTransform(), false);
  go->GetTransform().SetLocalPosition(eng::Vec3{0.f});
  booster->SetLastDropPosition(eng::Vec3{0.f});  // a refused drop brings it back here
  _boosterUnit = booster;
  if (booster->unitMovement) booster->unitMovement->CanMoveControl(true);
  _moveStart = booster->MoveStartEvent.Subscribe([this](Unit* u) { Used(u); });
  eng::Log::Debug("Booster granted: " + kind->Name());
}

void RandomBoosterSpawnAction::Used(Unit* booster) {
  (void)booster;
  // Dropping the subscription first makes this a one-time event; later drags of the same unit no
  // longer count as using a booster.
  _moveStart.Reset();
  if (randomBoosterData) randomBoosterData->LoadBackupData();
  _boosterUnit = nullptr;
  if (eng::Text* label = uiElements.remainingCountTmp.Get())
    label->Value = std::to_string(BoosterSpawnAmount);
  if (canBuyControl) canBuyControl->CanvasControl(true);
}

void RandomBoosterSpawnAction::BuyRandomBooster() {
  // Checked before Buy, as CreateBooster would refuse a second booster while one waits.
  if (_boosterUnit || !canBuyControl) return;
  canBuyControl->Buy();
}

}  // namespace mk
