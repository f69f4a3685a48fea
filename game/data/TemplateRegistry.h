// Object templates: named builder functions that assemble a scene object and
// its components. Content names a template (and may pass it parameters);
// PrefabCreatorScript creates copies through this registry.
//   TemplateRegistry::Shared().Register("CellBlock", &BuildCellBlock);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

class PrefabData;

// What a builder gets: the parameters content passed, and the catalogue
// entry whose template it is (for its visual), when there is one.
struct TemplateArgs {
  const eng::Json& parameters;
  const PrefabData* entry = nullptr;
};

using TemplateBuilder = std::function<eng::GameObject*(const TemplateArgs& args)>;

class TemplateRegistry {
 public:
  // The registry the game uses, with every built-in template registered.
  static TemplateRegistry& Shared();

  // Adds the builder called `name`. A name already taken is refused with an error naming it, and the
  // first builder stays: two templates under one name would build whichever came last, unseen.
  bool Register(const std::string& name, TemplateBuilder builder);
  bool Has(const std::string& name) const { return _builders.count(name) != 0; }
  // Every registered name, sorted.
  std::vector<std::string> Names() const;
  // A new object from the template at the origin; null (logged) for an unknown or empty name.
  eng::GameObject* Build(const ObjectTemplateRef& ref, const PrefabData* entry = nullptr) const;

 private:
  std::map<std::string, TemplateBuilder> _builders;
};

// Adds every template the game ships (called once by Shared()).
void RegisterBuiltInTemplates(TemplateRegistry& registry);

}  // namespace mk
