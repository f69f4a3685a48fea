// The open, free tile of a cell, with its three highlight markers.
#pragma once

#include "game/grid/GridStateManager.h"

namespace mk {

class GridEmptyState : public GridStateManager {
 public:
  eng::Ref<eng::GameObject> animParent;  // the animated tile
  eng::Ref<eng::GameObject> highlight, baseHighlight, unitHighlight;

  // Grows the tile to full size in 0.35 s.
  void ActivateState() override;
  // Markers off, then shrinks the tile to 0 in 0.25 s.
  void DisableState() override;
  // The drop highlight; switching it off also ends the unit highlight.
  void Highlight(bool stat) override;
  void BaseHighlightActivate(bool stat);
  // The unit marker; on, the tile pulses; off, it is back at scale 1.
  void UnitHighlightActivate(bool stat);
};

}  // namespace mk
