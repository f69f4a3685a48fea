// The tower merge: when a tower is placed, equal towers at most two side steps
// away join it; with three or more in all, the others glide into it and it is
// replaced by the next level of its line.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/units/UnitAction.h"

namespace mk {

class GridCell;
class Unit;

class TowerMergeAction : public UnitAction {
 public:
  static constexpr const char* TemplateName = "TowerMergeAction";
  // The towers of the base cell's merge group (rules::TowerMergeGroup), base first.
  static std::vector<Unit*> FindSameUnits(GridCell& baseCell);

 protected:
  void ActionPlay() override;

 private:
  eng::Routine CollectIe(std::vector<eng::Ref<Unit>> units);
  void ActionCounter();
  eng::Routine ActionEndIe();

  std::vector<eng::Ref<Unit>> _findUnits;
  eng::Ref<Unit> _baseUnit;
  int _totalCount = 0;
  int _actionCounter = 0;
};

}  // namespace mk
