/*
 * Reloads the game content when its JSON files change on disk. Start records a signature of the
 * folder and launches a polling routine; Poll compares signatures and calls ReloadNow on a
 * difference. ReloadNow tests the files in a separate database first, then saves progress, swaps
 * the content and restarts the scene.
 */
#include "game/debug/ContentWatcher.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/debug/DebugPanelState.h"
#include "engine/routine/Waits.h"
#include "game/boot/GameContent.h"
#include "game/data/JsonManager.h"
#include "game/data/JsonStaticSaveAndLoad.h"
#include "game/debug/DebugOptions.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelSO.h"
#include "game/level/SceneManageTool.h"

namespace mk {

std::string ContentWatcher::FolderSignature(const std::filesystem::path& folder) {
  std::vector<std::string> entries;
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable folder from throwing; it gives an empty
  // or partial signature instead.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    const auto size = it->file_size(ec);
    const auto time = it->last_write_time(ec).time_since_epoch().count();
    entries.push_back(it->path().string() + " " + std::to_string(size) + " " +
                      std::to_string(static_cast<long long>(time)));
  }
  // Directory order is unspecified, so without sorting the same files could give a different
  // signature.
  std::sort(entries.begin(), entries.end());
  std::string signature;
  for (const std::string& e : entries) signature += e + "\n";
  return signature;
}

bool ContentWatcher::ReloadNow() {
  GameContent* content = GameContent::Current();
  if (!content) {
    eng::Log::Error("Content reload: no content loaded");
    return false;
  }
  AssetDatabase probe;  // the folder is checked before anything in play is touched
  const ContentLoadReport check = GameContent::LoadChecked(content->Folder(), probe);
  if (!check.Ok()) {
    std::vector<std::string> lines;
    lines.push_back("Content reload failed with " + std::to_string(check.errors.Count()) +
                    " error(s); still playing the old content:");
    for (const ContentError& e : check.errors.All()) lines.push_back("  " + e.Text());
    // Logged first, because the panel then takes the lines by move.
    for (const std::string& line : lines) eng::Log::Error(line);
    eng::DebugPanelState::Shared().SetMessages(std::move(lines));
    return false;
  }
  // Progress is kept; the level in play is rebuilt from its (maybe new) design.
  if (JsonManager::HasInstance()) JsonManager::Instance()->SaveData();
  const LevelSO* playing =
      LevelDataManager::HasInstance() ? LevelDataManager::Instance()->GetCurrentLevel() : nullptr;
  if (playing) JsonStaticSaveAndLoad::RemoveFile(playing->fileName);
  const ContentLoadReport loaded = GameContent::Reload();
  // Reload reads the files again, so an edit that lands after the probe can still fail here.
  if (!loaded.Ok()) {
    std::vector<std::string> lines{"Content reload failed; still playing the old content:"};
    for (const ContentError& e : loaded.errors.All()) lines.push_back("  " + e.Text());
    for (const std::string& line : lines) eng::Log::Error(line);
    eng::DebugPanelState::Shared().SetMessages(std::move(lines));
    return false;
  }
  // Clears errors left on the panel by an earlier failed attempt.
  eng::DebugPanelState::Shared().SetMessages({});
  eng::Log::Info("Content reloaded from " + GameContent::Current()->Folder().string() +
                 (playing ? "; rebuilding " + playing->Name() : std::string()));
  if (DebugOptions* options = DebugOptions::Current()) options->RegisterContentOptions();
  if (SceneManageTool::HasInstance()) SceneManageTool::Instance()->RestartScene();
  return true;
}

void ContentWatcher::Start() {
  // Retired content is dropped here and not in ReloadNow, which still reads the old level's name
  // after the swap.
  GameContent::DropRetired();
  if (!s_watching || !GameContent::Current()) return;
  // The starting signature must be taken before polling begins, or the first poll would see a
  // change and reload for nothing.
  _signature = FolderSignature(GameContent::Current()->Folder());
  StartRoutine(PollIe());
}

void ContentWatcher::Poll() {
  GameContent* content = GameContent::Current();
  if (!content) return;
  std::string now = FolderSignature(content->Folder());
  if (now == _signature) return;
  // Stored before the reload and whatever its result, so broken content is reported once and tried
  // again only after another change.
  _signature = std::move(now);
  ReloadNow();
}

eng::Routine ContentWatcher::PollIe() {
  for (;;) {
    // Waiting comes first, since Start has just taken the signature. The loop has no exit of its
    // own and runs until the routine is stopped.
    co_await eng::WaitRealtime(kPollSeconds);
    Poll();
  }
}

}  // namespace mk
