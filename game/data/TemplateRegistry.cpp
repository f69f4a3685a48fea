/*
 * Holds the template builders by name and runs them on request. Shared fills the registry on first
 * use; Build then looks up the name and hands the builder its arguments.
 */
#include "game/data/TemplateRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace mk {

TemplateRegistry& TemplateRegistry::Shared() {
  // RegisterBuiltInTemplates must use the registry it is given: calling Shared from inside it
  // would re-enter this unfinished initialisation.
  static TemplateRegistry registry = [] {
    TemplateRegistry r;
    RegisterBuiltInTemplates(r);
    return r;
  }();
  return registry;
}

bool TemplateRegistry::Register(const std::string& name, TemplateBuilder builder) {
  if (!_builders.try_emplace(name, std::move(builder)).second) {
    eng::Log::Error(
        "object template '" + name +
        "' is registered twice; the first builder is kept (give the other one a name of its own)");
    return false;
  }
  return true;
}

std::vector<std::string> TemplateRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : _builders) names.push_back(name);
  return names;
}

eng::GameObject* TemplateRegistry::Build(const ObjectTemplateRef& ref, const PrefabData* entry) const {
  if (ref.Empty()) {
    eng::Log::Error("object template: none set; name one in the content");
    return nullptr;
  }
  auto it = _builders.find(ref.name);
  if (it == _builders.end()) {
    eng::Log::Error("object template '" + ref.name + "' does not exist; check the name in the content");
    return nullptr;
  }
  // Wire the whole object before anything on it wakes.
  eng::BuildScope scope;
  // The scope lasts until the builder has returned. TemplateArgs refers to the parameters in `ref`
  // without copying them, so a builder must copy whatever it keeps for later.
  return it->second(TemplateArgs{ref.parameters, entry});
}

}  // namespace mk
