// A tower: a grid unit the player places in a tower-defence level. It may
// build for a while, runs its actions (the tower merge), and then switches its
// turrets on with its own attributes as their multipliers.
#pragma once

#include <vector>

#include "game/units/GridBaseUnit.h"

namespace mk {

class ConstructionManager;
class DamageableUnit;
class UnitAttackManager;

class TowerUnit : public GridBaseUnit {
 public:
  eng::Ref<DamageableUnit> damageableUnit;
  eng::Ref<ConstructionManager> constructionManager;
  eng::Ref<eng::GameObject> levelUpEffect;  // shown after a merge made this tower

  // Collects the turrets under the model.
  void Awake() override;
  void SetGridCell(GridCell* newGridCell) override;
  // A restored tower is built already.
  void SetGridCellFast(GridCell* newGridCell) override;
  // The build first (when it takes time and is not done), else the actions.
  void PlayShowAction() override;
  void EvolutionUnit() override;
  eng::Routine DestroyAnim() override;
  // Glides onto the tower it merges into, then goes.
  void MoveTo(Unit* newUnit, std::function<void()> endAction) override;
  // Turrets off; a tower killed by enemies frees its cell. No death event.
  void DestroyUnit() override;
  void HighlightAnimation(bool isActive) override;

  const std::vector<eng::Ref<UnitAttackManager>>& Turrets() const { return _attackManagers; }
  bool IsShooting() const;

 private:
  void EndAction();
  void Activate();
  void ControlAttackManagers(bool stat);
  eng::Routine EvoAnimIe();
  eng::Routine MoveToAnotherUnit(eng::Ref<Unit> newUnit, std::function<void()> endAction);

  std::vector<eng::Ref<UnitAttackManager>> _attackManagers;
  int _endActionCount = 0;
};

}  // namespace mk
