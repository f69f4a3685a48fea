// "TowerDefenceTutorialLevelStartAction": the first tower-defence level's
// start action, the lesson, with its overlays.
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterDefenseTutorialTemplates(TemplateRegistry& registry);

}  // namespace mk
