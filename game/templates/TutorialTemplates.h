// Templates of the tutorials a level mode names for its tutorial levels:
//   "PlacementTutorial"  the hand dragging an offer to its best cell (first merge level)
//   "ReuseTutorial"      the hand merging a pair beside blocks, or tapping the refill tag
// Each carries a TutorialHand (the hand and its line) the tutorial drives.
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterTutorialTemplates(TemplateRegistry& registry);

}  // namespace mk
