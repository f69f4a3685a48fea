/*
 * Registers the merge mode's start action under its role, using the header's shared factory
 * helper.
 */
#include "game/templates/LevelTemplates.h"

#include "game/level/LevelStartAction.h"

namespace mk {

void RegisterLevelTemplates(TemplateRegistry& registry) {
  RegisterLevelActionTemplate<LevelStartAction>(registry, "LevelStartAction", LevelActionRole::Start);
}

}  // namespace mk
