// Unit templates: "Unit" (an ordinary mergeable unit, dragged),
// "StackableUnit" (moved by taps along a flight path), "BoosterUnit" (dragged,
// fires where it lands, with the bomb's fuse and blast) and "ABPathMaker", the
// path object of one flight. Both units draw the entry's visual as a toy sized
// to the level's cells, with an idle bob, and a pick-up box on the layer
// "DragAndDropObject".
//   "unitPrefab": "Unit"   or   {"template": "Unit", "parameters": {"scale": 1.2}}
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterUnitTemplates(TemplateRegistry& registry);

}  // namespace mk
