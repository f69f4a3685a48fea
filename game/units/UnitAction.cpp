/*
 * Keeps an action's cells and callbacks and runs it once. SetActions has to come before SetData,
 * because SetData plays immediately and an action may end within that call; a callback not yet set
 * would be silently skipped.
 */
#include "game/units/UnitAction.h"

#include <utility>

#include "game/data/PrefabCreatorScript.h"

namespace mk {

void UnitAction::SetData(const std::vector<GridCell*>& newGridCells, GridCell* newBaseGridCell) {
  BaseGridCell = newBaseGridCell;
  GridCells = newGridCells;
  ActionPlay();
}

void UnitAction::SetActions(Callback endAction, Callback completeAction, Callback failAction) {
  _endAction = std::move(endAction);
  _completeAction = std::move(completeAction);
  _failAction = std::move(failAction);
}

void UnitAction::ActionEnd() {
  if (_endAction) _endAction();
  PrefabCreatorScript::DestroyGameObject(&GetGameObject());
}

void UnitAction::ActionComplete() {
  if (_completeAction) _completeAction();
}

void UnitAction::ActionFail() {
  if (_failAction) _failAction();
}

}  // namespace mk
