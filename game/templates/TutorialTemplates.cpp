/*
 * Registers the tutorials, each built as one object holding a hand and the tutorial component that
 * drives it.
 */
#include "game/templates/TutorialTemplates.h"

#include "engine/core/World.h"
#include "game/data/TemplateRegistry.h"
#include "game/tutorial/PlacementTutorialManager.h"
#include "game/tutorial/ReuseTutorialManager.h"
#include "game/tutorial/TutorialHand.h"

namespace mk {
namespace {

// The factory keeps the name as a bare pointer, so pass a string literal or other text that
// outlives the registry.
template <class Tutorial>
void RegisterTutorial(TemplateRegistry& registry, const char* name) {
  registry.Register(name, [name](const TemplateArgs&) {
    eng::GameObject* go = eng::CreateGameObject(name);
    TutorialHand* hand = BuildTutorialHand(*go);
    go->AddComponent<Tutorial>()->hand = hand;
    return go;
  });
}

}  // namespace

void RegisterTutorialTemplates(TemplateRegistry& registry) {
  RegisterTutorial<PlacementTutorialManager>(registry, "PlacementTutorial");
  RegisterTutorial<ReuseTutorialManager>(registry, "ReuseTutorial");
}

}  // namespace mk
