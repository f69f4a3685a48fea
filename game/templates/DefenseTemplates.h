// Tower-defence templates:
//   "Enemy", "Tower"                 units (DefenseUnitTemplates.cpp)
//   "Bolt", "CannonBall", "StickyShot", "DamageNumber"   shots and the flying number
//   "DefenseBoard"                   paths, base, farm and spawn point from the level's enemy paths
//   "TowerTimerSlots"                the timer slots below the board ({"slots": 2, "reloadTimer": 2.5})
//   "TowerDefenceLevelStartAction", "TowerDefenceLevelComplete", "TowerDefenseLevelFailAction",
//   "TowerDefenseOutOfMove"          the level actions
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterDefenseUnitTemplates(TemplateRegistry& registry);
void RegisterDefenseFxTemplates(TemplateRegistry& registry);
void RegisterDefenseTemplates(TemplateRegistry& registry);

}  // namespace mk
