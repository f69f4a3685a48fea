// The small base under the units standing on a cell, with its highlight.
#pragma once

#include "game/grid/GridStateManager.h"

namespace mk {

class GridUnitState : public GridStateManager {
 public:
  eng::Ref<eng::GameObject> animParent;  // the base
  eng::Ref<eng::GameObject> highlight;

  // Grows the base to 1 in 0.35 s.
  void ActivateState() override;
  // Shrinks the base to 0 in 0.25 s.
  void DisableState() override;
  // Marker on with the pulse, or off with the base back at scale 1.
  void Highlight(bool stat) override;
};

}  // namespace mk
