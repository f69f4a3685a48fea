// Templates of the dice placement:
//   "DicePlacement"  two slots and the dice dealt into them:
//       {"dicePack": "FarmDice", "slotSpace": 4, "mainSlot": [6, 0, 2], "secondSlot": [6, 0, 4.4]}
//       (the slots are world points: place the feature at the origin)
//   "Dice"           a dice drawn from its kind's visual
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterDiceTemplates(TemplateRegistry& registry);

}  // namespace mk
