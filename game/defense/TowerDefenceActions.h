// The four level actions of tower-defence levels: start (base refilled when
// empty, the level's wave pack, the placement phase), completion, failure
// (the retry starts at wave 0 with a full base) and the board-full rule that
// starts the wave early. Running out of moves never fails these levels.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/rules/GridState.h"
#include "game/level/WorkAction.h"

namespace mk {

class BaseData;
class WavePackSO;

class TowerDefenceLevelStartAction : public WorkAction {
 public:
  BaseData* healthData = nullptr;
  std::vector<const WavePackSO*> wavePacks;  // by level id

  void ActionPlay() override;

 private:
  eng::Routine ActionIe();
};

class TowerDefenceLevelComplete : public WorkAction {
 public:
  void ActionPlay() override;

 private:
  eng::Routine ActionIe();
};

class TowerDefenseLevelFailAction : public WorkAction {
 public:
  BaseData* waveData = nullptr;
  BaseData* healthData = nullptr;

  void ActionPlay() override;

 private:
  eng::Routine ActionIe();
  eng::RoutineHandle _running;
};

class TowerDefenseOutOfMove : public WorkAction {
 public:
  static constexpr float kCheckDelay = 1.f;

  void OnEnable() override;
  void OnDisable() override { _cellsUpdated.Reset(); }
  void ActionPlay() override { ActionEnd(); }

 private:
  eng::Routine CheckIe();

  eng::Subscription _cellsUpdated;
  eng::RoutineHandle _check;
};

// Sets the value to its total (or to 1 when that is 0 too) when it is 0, and saves it.
void RefillWhenEmpty(BaseData& health);
// Sets the value to its total and saves it.
void RefillToTotal(BaseData& health);

}  // namespace mk
