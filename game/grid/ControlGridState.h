// Runs one of two editor-bound reaction lists, depending on whether any cell
// in play is in `controlState`.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/rules/GridState.h"

namespace mk {

class ControlGridState : public eng::Component {
 public:
  GridState controlState = GridState::Close;
  std::vector<std::function<void()>> isGridHaveEvent;
  std::vector<std::function<void()>> isGridNotHaveEvent;

  // isGridHaveEvent when some active cell is in controlState, else isGridNotHaveEvent.
  void ControlGrids();
};

}  // namespace mk
