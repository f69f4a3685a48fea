// Base of every unit: a piece of play made from a UnitData entry, standing on
// at most one GridCell (the cell's shelter holds it; the unit keeps a back
// reference). Subclasses live with their behaviour.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/data/EventData.h"

namespace mk {

class AnimManager;
class GridCell;
class PrefabData;
class UnitData;

class Unit : public eng::Component {
 public:
  eng::Event<Unit*> IDeathEvent;              // raised by DestroyUnit before the unit goes
  eng::Event<Unit*> MoveStartEvent;           // the unit leaves where it was
  eng::Event<Unit*> BackToPrevPositionEvent;  // raised by BackToPreviousCell
  eng::Ref<AnimManager> animManager;
  bool evolutionUnit = false;  // made by a merge; never offered from the board
  eng::Vec3 LastDropPosition{0.f};
  const UnitData* UnitPrefabData = nullptr;
  GridCell* CurrentGridCell = nullptr;
  bool IsAnimationPlaying = false;
  bool isOnAction = false;  // moving into another unit

  virtual void EvolutionUnit() {}
  virtual void SpawnAnim();
  virtual void SetUnitSO(const PrefabData* newUnitSO);
  virtual void SetGridCellFast(GridCell* newGridCell) { (void)newGridCell; }
  virtual void SetGridCell(GridCell* newGridCell);
  virtual void PlayHideAction() {}
  virtual void PlayShowAction() {}
  virtual void BackToPreviousCell();
  virtual void MoveTo(Unit* newUnit, std::function<void()> endAction);
  virtual eng::Routine DestroyAnim();
  virtual void DestroyUnit();
  virtual void DestroyParticle() {}
  virtual void HighlightAnimation(bool isActive) { (void)isActive; }
  virtual void GiveReward();

  const UnitData* GetUnitSo() const { return UnitPrefabData; }
  GridCell* GetGridCell() const { return CurrentGridCell; }
  void SetLastDropPosition(eng::Vec3 position) { LastDropPosition = position; }
  // The cells of every action asset around `baseGrid`, in order (each asset remembers its own).
  std::vector<GridCell*> GetActionGrids(GridCell* baseGrid) const;
  // Stops the unit's tweens and marks the merge animation as playing.
  void SetMerging();
  // Removes the unit with the merge look.
  eng::Routine FakeMerge();

 protected:
  virtual void GridCellSet(GridCell* newGridCell) { (void)newGridCell; }
};

}  // namespace mk
