// Every template the game ships. Each family of templates registers itself here.
#include "game/templates/LevelTemplates.h"
#include "game/templates/TemplateRegistry.h"

namespace mk {

void RegisterBuiltInTemplates(TemplateRegistry& registry) { RegisterLevelTemplates(registry); }

}  // namespace mk
