// Templates of the dice placement:
//   "DicePlacement"  two slots and the dice dealt into them:
//       {"dicePack": "FarmDice", "slotSpace": 4, "mainSlot": [5.1, 0, -3.5], "secondSlot": [5.1, 0, -1.7]}
//       (the slots are world points: place the feature at the origin)
//   "Dice"           a dice drawn from its kind's visual
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterDiceTemplates(TemplateRegistry& registry);

}  // namespace mk
