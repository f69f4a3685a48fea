/*
 * Fills a level with the objects of its mode, made from templates. Create empties the holder
 * object left by an earlier call, or makes one, and then creates the optional manager object. That
 * object becomes the parent of the rules and actions, and of the features too if the mode asks for
 * it; otherwise features go into the holder. An unset required template leaves a warning and the
 * rest is still created.
 */
#include "game/level/LevelSettingsManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/input/UnitAfterDropController.h"
#include "game/level/LevelSettingSO.h"

namespace mk {
namespace {

// Creates a required template inside `parent`; an unset one is a content gap, logged and skipped.
eng::GameObject* CreateRequired(const LevelSettingSO& mode, const ObjectTemplateRef& ref, const char* field,
                                eng::GameObject* parent) {
  if (ref.Empty()) {
    eng::Log::Warning("level mode '" + mode.Name() + "': " + field + " is not set; nothing created");
    return nullptr;
  }
  return PrefabCreatorScript::CreateInsideParent(ref, parent);
}

}  // namespace

void LevelSettingsManager::Create(const LevelSettingSO* levelSettingSO, bool tutorial) {
  if (!levelSettingSO) {
    eng::Log::Error("LevelSettingsManager: the level names no level mode; set its levelSettingSO");
    return;
  }
  const LevelSettingSO& mode = *levelSettingSO;

  // Always the first child: destroying it at once shifts the rest down.
  if (eng::GameObject* previous = spawnParentObj.Get()) {
    // The count is taken once because ChildCount shrinks as children go: with 4 children, a loop
    // testing the live count would stop after 2.
    const int count = previous->GetTransform().ChildCount();
    for (int i = 0; i < count; ++i)
      eng::DestroyImmediate(&previous->GetTransform().GetChild(0)->GetGameObject());
  }
  // The name matters: LevelDataManager::LevelDone finds this object by it to hide the mode's
  // objects after a win.
  if (!spawnParentObj) spawnParentObj = eng::CreateGameObject(SpawnParentName);
  eng::GameObject* elements = spawnParentObj.Get();

  UnitAfterDropController::Instance()->afterUnitDropCanMove = mode.afterDropUnitCanMove;

  // Stays the parent when the mode has no manager template or its creation gives null.
  eng::GameObject* parent = &GetGameObject();
  if (!mode.settingManagerPrefab.Empty())
    if (eng::GameObject* manager =
            PrefabCreatorScript::CreateInsideParent(mode.settingManagerPrefab, elements))
      parent = manager;

  for (std::size_t i = 0; i < mode.features.size(); ++i) {
    const Feature& feature = mode.features[i];
    // Carries the index so that a warning names the exact entry, such as
    // features[2].featurePrefab.
    const std::string field = "features[" + std::to_string(i) + "].featurePrefab";
    if (eng::GameObject* made =
            CreateRequired(mode, feature.featurePrefab, field.c_str(), mode.insideParent ? parent : elements))
      made->GetTransform().SetLocalPosition(feature.spawnPos);
  }
  if (tutorial) CreateRequired(mode, mode.tutorialPrefab, "tutorialPrefab", parent);

  CreateRequired(mode, mode.unitDropRulesPrefab, "unitDropRulesPrefab", parent);
  CreateRequired(mode, mode.outOfMoveControlPrefab, "outOfMoveControlPrefab", parent);
  CreateRequired(mode, mode.highlightRulesPrefab, "highlightRulesPrefab", parent);
  CreateRequired(mode, mode.levelStartAction, "levelStartAction", parent);
  CreateRequired(mode, mode.levelCompleteAction, "levelCompleteAction", parent);
  CreateRequired(mode, mode.levelFailAction, "levelFailAction", parent);
}

}  // namespace mk
