/*
 * Adds two groups of helpers to the game scene, the analytics services and the debug tools, each
 * on one object of its own. Both take their data from the loaded content and add nothing when
 * there is none.
 */
#include "game/scenes/ServiceSceneParts.h"

#include "engine/core/World.h"
#include "game/analytics/DataTrackManager.h"
#include "game/analytics/SdkInit.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/debug/ContentWatcher.h"
#include "game/debug/DebugMode.h"
#include "game/debug/FpsDisplay.h"
#include "game/level/LevelCollectorSO.h"

namespace mk {

void AddAnalyticsServices(const GameSceneObjects&) {
  GameContent* content = GameContent::Current();
  if (!content) return;
  eng::GameObject* services = eng::CreateGameObject("Services");
  // The setting is looked up in the content database by the name of the Analytics data type, and
  // is assigned before the two SDK components are added.
  services->AddComponent<DataTrackManager>()->analyticsSetting =
      content->Db().Find<BaseData>(DataTypeName(DataTypes::Analytics));
  services->AddComponent<AttributionInit>();
  services->AddComponent<AdSdkInit>();
}

void AddDebugTools(const GameSceneObjects&) {
  GameContent* content = GameContent::Current();
  if (!content) return;
  eng::GameObject* tools = eng::CreateGameObject("DebugTools");
  auto* mode = tools->AddComponent<DebugMode>();
  // The debug mode gets the level list and level data from the loaded content, the same source the
  // progression manager is wired from.
  mode->levelList = content->Levels();
  mode->levelDataSO = content->LevelData();
  tools->AddComponent<ContentWatcher>();
  tools->AddComponent<FpsDisplay>();
}

}  // namespace mk
