// Applies the level's drop rules to a released unit: lands it, merges it, or sends it back.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"

namespace mk {

class DropRules;
class GridCell;
class Unit;

class UnitDropManager : public eng::SingleInstance<UnitDropManager> {
 public:
  // A drop was refused, raised with the unit where it was let go, before it goes back.
  static inline eng::Event<Unit&> DropRefused;

  eng::Ref<DropRules> dropRules;

  // On release: the rules drop the object's unit, or it goes back ("Can Not Drop Here!").
  void OnDrop(eng::GameObject* unit);
  // Whether the rules would take the object's unit (a pack tests every unit first).
  bool DropControl(eng::GameObject* unit);
  // For the rules: land the current unit on the cell.
  void Drop(GridCell* newGridCell);
  // For the rules: merge the current unit into the cell's first unit, or refuse.
  void Merge(GridCell* newGridCell);
  // Both exist and come from the same catalogue entry.
  static bool CanMerge(const Unit* cUnit, const Unit* gUnit);
  void CanNotDrop();
  void CleanData();

 private:
  void SetToGridCell();

  eng::Ref<Unit> _currentUnit;
  GridCell* _currentGridCell = nullptr;
};

}  // namespace mk
