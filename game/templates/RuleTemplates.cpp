/*
 * Fills the registry with factories for rule and action objects, each making a new object when its
 * template is asked for. Types that need no setup share one helper; the neighbour merge and the
 * tap input have their own factories because they need a field set or a second component.
 */
#include "game/templates/RuleTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "game/data/TemplateRegistry.h"
#include "game/defense/TowerMergeAction.h"
#include "game/input/MergeDropRules.h"
#include "game/input/MergeHighlightRules.h"
#include "game/input/NeiMergeHighlight.h"
#include "game/input/TapInputFeature.h"
#include "game/input/TowerDefenceModUnitDropRules.h"
#include "game/ui/StackCountBadges.h"
#include "game/units/MergeAction.h"
#include "game/units/NeiMergeAction.h"

namespace mk {

namespace {

// The name is captured by value because the factory runs after this call has returned. It serves
// as both the registry key and the created object's name.
template <class T>
void RegisterSingle(TemplateRegistry& registry, const std::string& name) {
  registry.Register(name, [name](const TemplateArgs&) {
    eng::GameObject* go = eng::CreateGameObject(name);
    go->AddComponent<T>();
    return go;
  });
}

}  // namespace

void RegisterRuleTemplates(TemplateRegistry& registry) {
  RegisterSingle<MergeDropRules>(registry, MergeDropRules::TemplateName);
  RegisterSingle<TowerDefenceModUnitDropRules>(registry, TowerDefenceModUnitDropRules::TemplateName);
  RegisterSingle<MergeHighlightRules>(registry, MergeHighlightRules::TemplateName);
  RegisterSingle<NeiMergeHighlight>(registry, NeiMergeHighlight::TemplateName);
  RegisterSingle<MergeAction>(registry, MergeAction::TemplateName);
  RegisterSingle<TowerMergeAction>(registry, TowerMergeAction::TemplateName);
  registry.Register(NeiMergeAction::TemplateName, [](const TemplateArgs&) {
    eng::GameObject* go = eng::CreateGameObject(NeiMergeAction::TemplateName);
    // This must match the key under which the unit templates register the path object.
    go->AddComponent<NeiMergeAction>()->abPathMakerPrefab.name = "ABPathMaker";
    return go;
  });
  // Cells take taps, and every stack shows how many units it holds.
  registry.Register("TapInput", [](const TemplateArgs&) {
    // Both components share one object, so taps and badges are created and destroyed together.
    eng::GameObject* go = eng::CreateGameObject("TapInput");
    go->AddComponent<TapInputFeature>();
    go->AddComponent<StackCountBadges>();
    return go;
  });
}

}  // namespace mk
