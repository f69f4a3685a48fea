// Templates of the unit supply and the merge mode's level actions:
//   "UnitPlacementSlot" (the slot row; parameters slotType, reloadTimer, totalSlot, slotSpace,
//   getTypeForUnit, refillOnStart), "MergeLevelComplete", "MergeLevelFail",
//   "PlacementOutOfMoveControl", "ReuseOutOfMoveControl", "RandomFillAction",
//   "RefillButton" (a screen button playing "RandomFillAction" from where it stands),
//   "UnitSellArea" (parameters item, value).
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterSupplyTemplates(TemplateRegistry& registry);

}  // namespace mk
