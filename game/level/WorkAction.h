// A short, possibly timed sequence a level mode plugs in (start, win, loss,
// out-of-move check): played with an end callback, it reports when it ends.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace mk {

class GridCell;
class Unit;

class WorkAction : public eng::Component {
 public:
  eng::Ref<eng::GameObject> SpawnPos;
  GridCell* ActionCell = nullptr;  // the cell it acts on
  eng::Ref<Unit> ActionUnit;       // the unit it acts on
  bool otoDestroy = true;         // destroy the object when the action ends

  // Keeps the callback (may be empty), then plays.
  void SetActionData(std::function<void()> newEndAction) {
    _endAction = std::move(newEndAction);
    ActionPlay();
  }
  virtual void ActionPlay() {}
  void SetSpawnPos(eng::GameObject* pos) { SpawnPos = pos; }
  void SetGridCell(GridCell* cell) { ActionCell = cell; }
  void SetUnit(Unit* unit);

 protected:
  // Runs the end callback, then destroys the object when otoDestroy.
  void ActionEnd();

 private:
  std::function<void()> _endAction;
};

}  // namespace mk
