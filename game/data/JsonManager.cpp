#include "game/data/JsonManager.h"

#include "engine/core/Log.h"

namespace mk {

void JsonManager::LoadData() {
  ForEachContainer([](GameDataSO& container) { container.LoadData(); });
  ForEachLevel([](GameDataSO& level) { level.LoadData(); });
  eng::Log::Info("All Files Loaded!");
}

void JsonManager::LoadUnread() {
  ForEachContainer([](GameDataSO& container) { container.LoadOnce(); });
  ForEachLevel([](GameDataSO& level) { level.LoadOnce(); });
  eng::Log::Info("All Files Loaded!");
}

void JsonManager::SaveData() {
  ForEachContainer([](GameDataSO& container) { container.SaveData(); });
  ForEachLevel([](GameDataSO& level) { level.SaveData(); });
  eng::Log::Info("All Files Saved!");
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
  if (otoSave) SaveData();
  ForEachContainer([](GameDataSO& container) { container.LoadBackupData(); });
  ForEachLevel([](GameDataSO& level) { level.LoadBackupData(); });
}

}  // namespace mk
