// Every template the game ships. Each family of templates registers itself here.
#include "game/templates/TemplateRegistry.h"

namespace mk {

void RegisterBuiltInTemplates(TemplateRegistry& registry) {
  (void)registry;
}

}  // namespace mk
