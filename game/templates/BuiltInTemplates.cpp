// Every template the game ships. Each family of templates registers itself here.
#include "game/templates/TemplateRegistry.h"
#include "game/templates/UnitTemplates.h"

namespace mk {

void RegisterBuiltInTemplates(TemplateRegistry& registry) { RegisterUnitTemplates(registry); }

}  // namespace mk
