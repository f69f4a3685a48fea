// Templates of a level mode's rule objects and of the unit actions:
//   "MergeDropRules", "TowerDefenceDropRules"   drop rules (register on their first frame)
//   "MergeHighlightRules", "NeiMergeHighlight"  highlight rules (register on their first frame)
//   "MergeAction"                               the plain merge an action asset creates
//   "NeiMergeAction"                            the neighbour merge (flights on "ABPathMaker" arcs)
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterRuleTemplates(TemplateRegistry& registry);

}  // namespace mk
