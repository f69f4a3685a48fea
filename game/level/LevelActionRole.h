// The roles a level mode's work action can take with LevelManager. An action
// registers itself when created; the template helper in
// game/templates/LevelTemplates.h does it for any WorkAction subclass.
#pragma once

namespace mk {

class WorkAction;

enum class LevelActionRole { Start, Complete, Fail, OutOfMove };

// Files `action` with LevelManager::Instance() under `role`, replacing any earlier one.
void RegisterLevelAction(WorkAction& action, LevelActionRole role);

}  // namespace mk
