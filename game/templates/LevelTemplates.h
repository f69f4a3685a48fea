// Work-action templates a level mode can name. Each action registers itself
// with LevelManager under its role when created. Content may pass
// {"otoDestroy": false} to keep an action that plays more than once.
//   RegisterLevelActionTemplate<MergeLevelComplete>(registry, "MergeLevelComplete",
//   LevelActionRole::Complete);
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/World.h"
#include "game/data/TemplateRegistry.h"
#include "game/level/LevelActionRole.h"
#include "game/level/WorkAction.h"

namespace mk {

// "LevelStartAction": the merge mode's start, which simply ends.
void RegisterLevelTemplates(TemplateRegistry& registry);

// A template `name` making an object of that name with an `Action`, filed under `role`.
template <class Action>
void RegisterLevelActionTemplate(TemplateRegistry& registry, const std::string& name, LevelActionRole role) {
  static_assert(std::is_base_of_v<WorkAction, Action>, "a level action template needs a WorkAction subclass");
  registry.Register(name, [name, role](const TemplateArgs& args) {
    eng::GameObject* go = eng::CreateGameObject(name);
    auto* action = go->AddComponent<Action>();
    if (const auto it = args.parameters.find("otoDestroy"); it != args.parameters.end() && it->is_boolean())
      action->otoDestroy = it->template get<bool>();
    RegisterLevelAction(*action, role);
    return go;
  });
}

}  // namespace mk
