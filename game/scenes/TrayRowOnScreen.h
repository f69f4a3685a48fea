// Where the level's tray row and the price cards beside it (refill, sell)
// stand on screen, as boxes in pixels (y up): what the foot of the screen's
// head-up elements keep under. The objects are looked up again only when the
// level's slot row is a new one.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"

namespace mk {

class UnitPlacementSlot;

class TrayRowOnScreen {
 public:
  std::vector<eng::Rect> operator()();

 private:
  void Find(UnitPlacementSlot* row);

  eng::Ref<UnitPlacementSlot> _row;
  std::vector<eng::Ref<eng::MeshRenderer>> _trays;
  std::vector<eng::Ref<eng::RectTransform>> _cards;
};

}  // namespace mk
