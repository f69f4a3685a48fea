// Every template the game ships. Each family of templates registers itself here.
#include "game/templates/BoosterTemplates.h"
#include "game/data/TemplateRegistry.h"
#include "game/templates/CellTemplates.h"
#include "game/templates/DefenseTemplates.h"
#include "game/templates/DefenseTutorialTemplates.h"
#include "game/templates/DiceTemplates.h"
#include "game/templates/EconomyTemplates.h"
#include "game/templates/ItemTemplates.h"
#include "game/templates/LevelTemplates.h"
#include "game/templates/RuleTemplates.h"
#include "game/templates/SupplyTemplates.h"
#include "game/templates/TutorialTemplates.h"
#include "game/templates/UnitTemplates.h"

namespace mk {

// Passes the same registry to each family in turn; a family without a call here leaves its
// template names unregistered. The defense units and effects have no line of their own, because
// RegisterDefenseTemplates forwards the registry to them. A new family needs both its header above
// and a call in this list.
void RegisterBuiltInTemplates(TemplateRegistry& registry) {
  RegisterBoosterTemplates(registry);
  RegisterCellTemplates(registry);
  RegisterDefenseTemplates(registry);
  RegisterDefenseTutorialTemplates(registry);
  RegisterDiceTemplates(registry);
  RegisterEconomyTemplates(registry);
  RegisterItemTemplates(registry);
  RegisterLevelTemplates(registry);
  RegisterRuleTemplates(registry);
  RegisterSupplyTemplates(registry);
  RegisterTutorialTemplates(registry);
  RegisterUnitTemplates(registry);
}

}  // namespace mk
