// "TowerDefenceTutorialLevelStartAction": the tower-defence lesson as a level
// start action, with its five overlays on the screen canvas. The overlays let
// presses through, so the player drags towers while a step's text shows.
#include "game/templates/DefenseTutorialTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/PrefabData.h"
#include "game/data/TemplateRegistry.h"
#include "game/level/LevelActionRole.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelSO.h"
#include "game/templates/DefenseParts.h"
#include "game/tutorial/TowerDefenceTutorialLevelStartAction.h"
#include "game/ui/IngameUi.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;
using State = TowerDefenceTutorialLevelStartAction::State;

struct StepText {
  const char* text;
  const char* pop;       // the pop element's line; none
  const char* popEntry;  // whose picture it shows; none
};

// Indexed by the lesson's state number. The length comes from kStateCount, so a surplus row does
// not compile, but a forgotten one does and leaves a null text.
constexpr StepText kSteps[TowerDefenceTutorialLevelStartAction::kStateCount] = {
    {"Drag the tower onto the field.", nullptr, nullptr},
    {"The field grew. Place another tower.", nullptr, nullptr},
    {"One more! Towers shoot what comes in range.", nullptr, nullptr},
    {"The whole field is yours now.", "Three equal towers merge into a stronger one.", "ArcherTower"},
    {"Here they come! Keep them from the barn.", "Every fox at the barn costs a hen.", "Fox"},
};

eng::CanvasGroup* Group(eng::RectTransform* r) { return r->GetGameObject().AddComponent<eng::CanvasGroup>(); }

// Builds the overlay for state i under one root and returns the handles the action works with. A
// step without a pop line or a finger prompt leaves punchContent or touchingParent at its default,
// so users of State have to allow for that.
State BuildStep(eng::RectTransform* canvas, int i) {
  const StepText& step = kSteps[i];
  State s;
  eng::RectTransform* root = Stretch("TutorialStep", canvas);
  s.stateParent = &root->GetGameObject();
  // A soft shade over the top of the screen, behind the text; presses go through it.
  eng::RectTransform* shade = Placed("Backdrop", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {1080.f, 760.f});
  Paint(shade, "", kShade);
  // Shade, card and pop each get a CanvasGroup of their own, so they can fade separately.
  s.uiFade = Group(shade);
  eng::RectTransform* card = Placed("Text", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -440.f}, {900.f, 170.f});
  Pill(card, kCream, kGreen);
  eng::Text* text = Label(Stretch("Line", card), kInk, 58.f);
  text->Value = step.text;
  s.uiContent = Group(card);
  if (step.pop) {
    eng::RectTransform* pop = Placed("Pop", root, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -640.f}, {900.f, 190.f});
    Pill(pop, kCream, kGold);
    GameContent* content = GameContent::Current();
    // The entry can be null here, when there is no current content or no PrefabData of that name;
    // the pop line is still built.
    const PrefabData* entry = content ? content->Db().Find<PrefabData>(step.popEntry) : nullptr;
    // The pop is 900 wide: the icon takes 30 to 180 from the left, and the text, 680 wide and 30
    // in from the right, takes 190 to 870.
    ItemPicture(Placed("Icon", pop, {0.f, 0.5f}, {0.f, 0.5f}, {30.f, 0.f}, {150.f, 150.f}), entry);
    eng::Text* line =
        Label(Placed("Line", pop, {1.f, 0.5f}, {1.f, 0.5f}, {-30.f, 0.f}, {680.f, 170.f}), kInk, 46.f);
    line->Value = step.pop;
    line->Wrap = true;
    s.punchContent = Group(pop);
  }
  // States 0 to 2 are the ones whose text asks for a tower to be placed. The bound is tied to the
  // order of kSteps, so moving rows there means changing it here.
  if (i < 3) {
    // Over the slot row: where the finger starts.
    eng::RectTransform* prompt =
        Placed("Touch", root, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 370.f}, {560.f, 110.f});
    Pill(prompt, kGreen, kCream);
    Label(Stretch("Line", prompt), kCream, 52.f)->Value = "Drag from here";
    s.touchingParent = &prompt->GetGameObject();
  }
  // All the overlays are built at once on the same canvas, so each starts hidden; otherwise they
  // would lie over one another.
  root->GetGameObject().SetActive(false);
  return s;
}

eng::GameObject* BuildTutorialStart(const TemplateArgs& args) {
  // Holds back waking until this function returns, so the action wakes with its data and overlays
  // in place.
  eng::BuildScope scope;
  eng::GameObject* go = eng::CreateGameObject("TowerDefenceTutorialLevelStartAction");
  auto* action = go->AddComponent<TowerDefenceTutorialLevelStartAction>();
  // The component's own default serves as the fallback, so leaving the parameter out changes
  // nothing.
  action->otoDestroy = ParamBool(args.parameters, "otoDestroy", action->otoDestroy);
  RegisterLevelAction(*action, LevelActionRole::Start);
  GameContent* content = GameContent::Current();
  action->waveHealthData = content ? content->Db().Find<BaseData>("BaseHealth") : nullptr;
  if (const LevelSO* level = LevelCreateManager::GetLevelSO()) action->wavePack = level->wavePack;
  IngameUi* hud = eng::FindObjectOfType<IngameUi>();
  // The screen canvas is found as the parent of the ingame UI. A missing link at any point carries
  // null down to the check below.
  eng::Transform* parent = hud ? hud->GetTransform().Parent() : nullptr;
  auto* canvas = parent ? parent->GetGameObject().GetComponent<eng::RectTransform>() : nullptr;
  if (!canvas) {
    eng::Log::Warning(
        "TowerDefenceTutorialLevelStartAction: no screen canvas; the lesson runs without overlays");
    // The action is already registered as the level's start action and has its data, so it is
    // returned even without overlays; only the states stay unfilled.
    return go;
  }
  for (int i = 0; i < TowerDefenceTutorialLevelStartAction::kStateCount; ++i)
    action->states[static_cast<std::size_t>(i)] = BuildStep(canvas, i);
  return go;
}

}  // namespace

void RegisterDefenseTutorialTemplates(TemplateRegistry& registry) {
  registry.Register("TowerDefenceTutorialLevelStartAction", &BuildTutorialStart);
}

}  // namespace mk
