// Makes units from catalogue entries.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace mk {

class GridCell;
class PrefabData;
class Unit;

struct UnitCreator {
  // A copy of the entry's unit template at `spawnPos`, with no cell; null (logged) when it cannot be made.
  static eng::GameObject* CreateUnit(eng::Vec3 spawnPos, const PrefabData* unitSo);
  // A unit of `createUnitData` (or the cell's first initial unit) placed on the cell at once.
  static Unit* CreateGridUnit(GridCell* gridCell, bool anim, const PrefabData* createUnitData = nullptr);
  // Every initial unit of the cell, placed at once in order; the cell's unit list, or null.
  static const std::vector<eng::Ref<Unit>>* CreateMultipleCellUnit(GridCell* gridCell);
};

}  // namespace mk
