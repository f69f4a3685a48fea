// Stand-ins until the drop and highlight managers are built: a drop refuses
// the unit, a highlight request lights nothing. Delete with their arrival.
#include "engine/core/Log.h"
#include "game/input/UnitDropManager.h"
#include "game/input/UnitHighLightManager.h"
#include "game/units/Unit.h"

namespace mk {

void UnitDropManager::OnDrop(eng::GameObject* unit) {
  Unit* u = unit ? unit->GetComponent<Unit>() : nullptr;
  if (!u) return;
  eng::Log::Info("Can Not Drop Here!");
  u->BackToPreviousCell();
}

void UnitHighLightManager::OnHighlight(const std::vector<eng::GameObject*>& units, bool helper) {
  (void)units;
  (void)helper;
}

}  // namespace mk
