/*
 * Builds a plain display model of an item from its entry's visual, with an optional "scale"
 * parameter that stays 1 when missing or not a number.
 */
#include "game/templates/ItemTemplates.h"

#include "engine/core/World.h"
#include "game/data/PrefabData.h"
#include "game/data/TemplateRegistry.h"
#include "game/templates/VisualModel.h"

namespace mk {
namespace {

eng::GameObject* BuildItemModel(const TemplateArgs& args) {
  eng::GameObject* root = eng::CreateGameObject(args.entry ? args.entry->Name() : "Item");
  float scale = 1.f;
  if (auto it = args.parameters.find("scale"); it != args.parameters.end() && it->is_number())
    scale = it->get<float>();
  // Without an entry the caller still gets an object, named "Item" and empty.
  if (args.entry) BuildVisualModel(args.entry->visual, &root->GetTransform(), scale);
  return root;
}

}  // namespace

void RegisterItemTemplates(TemplateRegistry& registry) { registry.Register("ItemModel", &BuildItemModel); }

}  // namespace mk
