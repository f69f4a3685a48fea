/*
 * Makes a chosen level the next one to play and rebuilds the scene on it. DebugUpdate stops if no
 * level is set, lets UpdateData drop the saved files and write the new position, and only then
 * asks for the restart. The caller fills levelList, levelDataSO and level beforehand.
 */
#include "game/debug/DebugMode.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/BaseData.h"
#include "game/data/JsonStaticSaveAndLoad.h"
#include "game/data/LevelDataSO.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"
#include "game/level/SceneManageTool.h"

namespace mk {

int DebugMode::LevelIndex() const {
  int index = 0;
  if (!levelList) return index;
  // The loop does not stop at a match, so a level listed at positions 2 and 5 gives 5.
  for (std::size_t i = 0; i < levelList->levels.size(); ++i)
    if (levelList->levels[i] == level) index = static_cast<int>(i);
  return index;
}

void DebugMode::UpdateData() {
  _level = level;
  if (level) level->RemoveFile();
  if (!levelDataSO) {
    eng::Log::Error("DebugMode: no level progress container; give it levelDataSO");
    return;
  }
  levelDataSO->RemoveFile();
  const int index = LevelIndex();
  if (BaseData* value = levelDataSO->GetObjectData(DataTypes::Level)) {
    // The position counts from 0 and the shown number from 1: the third level passes "2" here and
    // "3" to the name below.
    value->SetUpdate(std::to_string(index));
    JsonStaticSaveAndLoad::Unpin(value->fileName);
    value->SaveData();
  }
  // The head-up frame shows the level's own number, not the "Level 1" of cleared progress.
  if (BaseData* name = levelDataSO->GetObjectData(DataTypes::LevelName)) {
    name->CleanAndUpdate(std::to_string(index + 1));
    JsonStaticSaveAndLoad::Unpin(name->fileName);
    name->SaveData();
  }
}

void DebugMode::DebugUpdate() {
  if (!level) {
    eng::Log::Error("DebugMode: no level chosen; set level first");
    return;
  }
  UpdateData();
  eng::Log::Info("DebugMode: building " + level->Name());
  // The ordinary builder makes the whole level (goals, slots, screens) from its design.
  SceneManageTool::Instance()->RestartScene();
}

}  // namespace mk
