// Templates of rewards and purchases:
//   "Collectable" (a 3D reward piece that collects itself), "CollectableUi" (the icon flying to a
//   counter), "RefillPriceTag" (a price tag standing by the board that plays a work action when
//   bought; parameters action, item, price).
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterEconomyTemplates(TemplateRegistry& registry);

}  // namespace mk
