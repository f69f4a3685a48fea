// What a unit does on its cell once started by an action asset: runs once as
// its own scene object and destroys itself when it ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace mk {

class GridCell;

class UnitAction : public eng::Component {
 public:
  using Callback = std::function<void()>;

  GridCell* BaseGridCell = nullptr;  // cell of the unit whose action this is
  std::vector<GridCell*> GridCells;  // the action cells

  // Keeps the cells, then plays.
  void SetData(const std::vector<GridCell*>& newGridCells, GridCell* newBaseGridCell);
  void SetActions(Callback endAction, Callback completeAction, Callback failAction);

 protected:
  // Subclasses start their work here.
  virtual void ActionPlay() {}
  // The end callback, then the action's object goes.
  void ActionEnd();
  void ActionComplete();
  void ActionFail();

 private:
  Callback _endAction;
  Callback _completeAction;
  Callback _failAction;
};

}  // namespace mk
