// The neighbour merge, run on the unit that was merged into: every equal unit
// joined to its cell through side neighbours flies there along an arc, and the
// whole group is removed on that cell, hitting the blocks around it.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/units/UnitAction.h"

namespace mk {

class GridCell;
class Unit;

class NeiMergeAction : public UnitAction {
 public:
  static constexpr const char* TemplateName = "NeiMergeAction";
  static constexpr float FlightSpeed = 50.f;

  ObjectTemplateRef abPathMakerPrefab;  // the path object of one flight

  // The group of the cell's unit, claimed at once, then the merge.
  void MergeControl(GridCell* gridCell);
  // The equal units joined to the base cell through side neighbours, nearest first; each one's cell
  // is claimed (its unit list emptied, its state kept) so no other search finds it.
  static std::vector<Unit*> GetNeighborMatchUnits(GridCell* baseGridCell);

 protected:
  void ActionPlay() override;

 private:
  eng::Routine ActionIe();
  eng::Routine MergeIe(std::vector<eng::Ref<Unit>> group);
  eng::Routine CreatePathMove(eng::Ref<Unit> unit, eng::Vec3 target);
  eng::Routine Merge(eng::Ref<Unit> unit, bool closeGrid);
};

}  // namespace mk
