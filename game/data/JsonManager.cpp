/*
 * Runs loads, saves and resets over the set containers first and then the levels, except removal,
 * which takes the levels first. Loads release the pins before reading, and saves pass through one
 * SaveGroup. Quitting raises QuitSaving, saves when otoSave is on, then returns memory to the
 * defaults.
 */
#include "game/data/JsonManager.h"

#include "engine/core/Log.h"
#include "game/data/JsonStaticSaveAndLoad.h"

namespace mk {

void JsonManager::LoadData() {
  // Memory is read back from the files here, so what a win pinned is in memory now.
  JsonStaticSaveAndLoad::ReleasePins();
  ForEachContainer([](GameDataSO& container) { container.LoadData(); });
  ForEachLevel([](GameDataSO& level) { level.LoadData(); });
  eng::Log::Info("All Files Loaded!");
}

void JsonManager::LoadUnread() {
  JsonStaticSaveAndLoad::ReleasePins();
  ForEachContainer([](GameDataSO& container) { container.LoadOnce(); });
  ForEachLevel([](GameDataSO& level) { level.LoadOnce(); });
  eng::Log::Info("All Files Loaded!");
}

eng::SaveOutcome JsonManager::SaveData() {
  // The group must open before the first container saves: the store then queues each file instead
  // of writing it at once, and Finish writes them together.
  SaveGroup group;
  ForEachContainer([](GameDataSO& container) { container.SaveData(); });
  ForEachLevel([](GameDataSO& level) { level.SaveData(); });
  eng::SaveOutcome outcome = group.Finish();
  if (outcome.Ok()) {
    eng::Log::Info("All Files Saved!");
  } else {
    std::string names;
    for (const std::string& name : outcome.FailedNames()) names += (names.empty() ? "" : ", ") + name;
    eng::Log::Error("Could not save " + std::to_string(outcome.Count(eng::FileWrite::Failed)) +
                    " file(s): " + names + "; kept in memory and saved again at the next save point");
  }
  return outcome;
}

void JsonManager::RemoveData() {
  ForEachLevel([](GameDataSO& level) {
    level.RemoveFile();
    level.Clear();
  });
  ForEachContainer([](GameDataSO& container) { container.RemoveFile(); });
  eng::Log::Info("All Files Removed!");
}

void JsonManager::OnApplicationPause(bool paused) {
  if (paused && otoSave) SaveData();
}

void JsonManager::OnApplicationQuit() {
  QuitSaving.Raise();
  if (otoSave) SaveData();
  // Pins are released only after the save, because the group writes pinned text in place of what
  // memory holds.
  JsonStaticSaveAndLoad::ReleasePins();
  ForEachContainer([](GameDataSO& container) { container.LoadBackupData(); });
  ForEachLevel([](GameDataSO& level) { level.LoadBackupData(); });
}

}  // namespace mk
