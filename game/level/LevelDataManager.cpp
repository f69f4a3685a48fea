/*
 * Keeps the player's progress through the level list and turns it into a level to build, a saved
 * win or the next scene. Start loads the data and hands the chosen level to LevelCreateManager. A
 * win takes two steps: LevelDone saves the advanced progress to the files while the values in
 * memory stay as they were, and GoNextLevel later applies the same advance in memory, saves again
 * and changes scene. Both take the new values from ProgressAfterWin, so file and memory agree.
 */
#include "game/level/LevelDataManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/BaseData.h"
#include "game/data/JsonManager.h"
#include "game/data/JsonStaticSaveAndLoad.h"
#include "game/data/LevelDataSO.h"
#include "game/data/MathFormulas.h"
#include "game/economy/GameTimeManager.h"
#include "game/economy/MonetizationManager.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelSettingSO.h"
#include "game/level/LevelSettingsManager.h"
#include "game/level/SceneManageTool.h"

namespace mk {

void LevelDataManager::Start() {
  _levelCreateManager = LevelCreateManager::Instance();
  // Must run before the id is read below, since the progress values come from the loaded files.
  JsonManager::Instance()->LoadUnread();
  const int count = LevelCount();
  if (count == 0) {
    eng::Log::Error("LevelDataManager: the level list is empty; nothing to build");
    return;
  }
  // A replay id past the list (a one-level list, an edited save) would index nothing: keep it in range.
  int id = GetLevelId();
  // In a list of 10, an id of 12 becomes 9 and an id of -3 becomes 0.
  if (id < 0 || id >= count) {
    eng::Log::Warning("LevelDataManager: level id " + std::to_string(id) + " is outside the list of " +
                      std::to_string(count) + "; playing the nearest level");
    id = id < 0 ? 0 : count - 1;
  }
  _currentLevel = levelCollectorSo->levels[static_cast<std::size_t>(id)];
  _levelCreateManager->CreateLevel(_currentLevel);
}

// Looks the value up directly instead of through ReadInt, which is not const and logs a missing
// value. Here a missing value just means no replay. With 10 levels the indices end at 9, so a
// Level of 10 is the first replay.
bool LevelDataManager::IsReplay() const {
  const BaseData* level = levelDataSo ? levelDataSo->GetObjectData(DataTypes::Level) : nullptr;
  return level && MathFormulas::GetIntFromString(level->parameters.Value) >= LevelCount();
}

int LevelDataManager::GetLevelId() {
  const int level = ReadInt(DataTypes::Level);
  if (level < LevelCount()) return level;
  return ReadInt(DataTypes::FakeLevel);
}

void LevelDataManager::LevelDone() {
  // The board is emptied in memory only: the win below writes it, with the level number and the
  // rewards, as one group, so no quit, kill or failed write between the win and Continue loses it.
  if (_currentLevel && _currentLevel->levelSettingSO &&
      _currentLevel->levelSettingSO->levelCompleteBoardDataClean)
    _currentLevel->Clear();
  // The complete screen covers a finished level: its trays and props leave with the board.
  if (eng::GameObject* elements = eng::World::Current().Find(LevelSettingsManager::SpawnParentName))
    elements->SetActive(false);
  std::vector<EventData> rewards;
  if (_currentLevel) rewards = _currentLevel->levelCompleteRewards;
  // A running timed event adds its bonus lines, paid by the screen like the level's own.
  for (const EventData& bonus : GameTimeManager::CurrentLevelCompleteBonus()) rewards.push_back(bonus);
  // The win is saved before the screen is asked for, and both get the same reward list, so the
  // saved balances match what the screen pays.
  RecordWin(rewards);
  CompleteScreenRequested.Raise(rewards);
}

void LevelDataManager::RecordWin(const std::vector<EventData>& rewards) {
  // Pins only the text to be written; the progress values themselves stay unchanged until
  // GoNextLevel. All pins must be set before SaveData, which writes the group.
  for (const auto& [value, after] : ProgressAfterWin())
    JsonStaticSaveAndLoad::Pin(value->fileName, JsonStaticSaveAndLoad::TextOf(ToJson(after)));
  for (const auto& [balance, after] : MonetizationManager::BalancesAfter(rewards))
    JsonStaticSaveAndLoad::Pin(balance->fileName, JsonStaticSaveAndLoad::TextOf(ToJson(after)));
  JsonManager::Instance()->SaveData();
}

std::vector<std::pair<BaseData*, Parameters>> LevelDataManager::ProgressAfterWin() {
  // As SetUpdate and CleanAndUpdate add: from the value (an empty one counts as 0), or from 0.
  const auto plusOne = [](BaseData* value, bool fromZero) {
    // Works on a copy, so calling this twice before GoNextLevel gives the same answer and does not
    // advance twice.
    Parameters after = value->parameters;
    const std::string from = fromZero || after.Value.empty() ? "0" : after.Value;
    after.Value = MathFormulas::DataCalc(value->dataValueTypes, from, "1");
    return std::pair<BaseData*, Parameters>(value, after);
  };
  std::vector<std::pair<BaseData*, Parameters>> after;
  const int count = LevelCount();
  // Only one of the two counters moves. With 10 levels, Level goes from 9 to 10 on the last new
  // win, and from then on FakeLevel advances instead.
  if (ReadInt(DataTypes::Level) < count) {
    if (BaseData* level = Value(DataTypes::Level)) after.push_back(plusOne(level, false));
  } else if (BaseData* fake = Value(DataTypes::FakeLevel)) {
    // With 10 levels, a FakeLevel of 8 becomes 9, while 9 would reach the count, so it starts
    // again from 0 and gives 1.
    after.push_back(plusOne(fake, ReadInt(DataTypes::FakeLevel) + 1 >= count));
  }
  if (BaseData* name = Value(DataTypes::LevelName)) after.push_back(plusOne(name, false));
  return after;
}

void LevelDataManager::LevelFail() {
  // A loss deletes the level's file too, whereas a win only empties the board in memory and leaves
  // the writing to its group save.
  if (_currentLevel && _currentLevel->levelSettingSO &&
      _currentLevel->levelSettingSO->levelFailBoardDataClean)
    CleanBoard();
  FailScreenRequested.Raise();
}

void LevelDataManager::GoNextLevel() {
  // The whole list is computed before the first value changes, so raising Level to the count here
  // cannot make FakeLevel advance in the same win.
  for (auto& [value, after] : ProgressAfterWin()) {
    value->parameters.Value = after.Value;
    value->Raise();
  }
  JsonManager::Instance()->SaveData();

  const std::string scene = _currentLevel ? _currentLevel->levelSettings.gameScene : std::string();
  if (scene.empty())
    SceneManageTool::Instance()->RestartScene();
  else
    SceneManageTool::Instance()->OpenScene(scene);
}

void LevelDataManager::SetLevelData(int levelId) {
  // SetUpdate adds to the stored value: with Level at 3, passing 2 gives 5.
  if (BaseData* level = Value(DataTypes::Level)) level->SetUpdate(std::to_string(levelId));
}

void LevelDataManager::CheckLevelName() {
  if (ReadInt(DataTypes::LevelName) > 0) return;
  if (BaseData* name = Value(DataTypes::LevelName)) name->SetUpdate("1");
}

BaseData* LevelDataManager::Value(DataTypes dataType) {
  BaseData* value = levelDataSo ? levelDataSo->GetObjectData(dataType) : nullptr;
  if (!value)
    eng::Log::Error("LevelDataManager: no value '" + std::string(DataTypeName(dataType)) +
                    "' in the level data container; list it in its baseDataSoArray");
  return value;
}

int LevelDataManager::ReadInt(DataTypes dataType) {
  const BaseData* value = Value(dataType);
  // A missing value reads as 0, which for Level is the first entry of the list.
  return value ? MathFormulas::GetIntFromString(value->parameters.Value) : 0;
}

int LevelDataManager::LevelCount() const { return levelCollectorSo ? levelCollectorSo->Count() : 0; }

// Callers must check _currentLevel first: it stays null until Start has picked a level.
void LevelDataManager::CleanBoard() { _currentLevel->RemoveFile(); }

}  // namespace mk
