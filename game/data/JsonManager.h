// The save manager: loads every container and level file when the game
// scene starts, saves them all on app pause and quit (when otoSave is on)
// and when the game moves to the next level. Quitting also returns every
// container and level to its defaults in memory, after the save, so the
// files keep what was played.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/io/SaveBatch.h"
#include "game/data/GameDataSO.h"
#include "game/level/LevelCollectorSO.h"

namespace mk {

class JsonManager : public eng::SingleInstance<JsonManager> {
 public:
  // Raised as the app quits, before its save: amounts still on their way (rewards flying to a
  // counter) are credited here, so the save holds them and nothing lands on the defaults after it.
  static inline eng::Event<> QuitSaving;

  // Every set container in list order, then every level; logs "All Files Loaded!".
  void LoadData();
  // As LoadData, but reads only files not read yet in this run (the content
  // reads every save once as it wakes); logs "All Files Loaded!".
  void LoadUnread();
  // Every set container in list order, then every level, written as one group; logs "All Files
  // Saved!" when every file was saved, else an error naming the files that were not.
  eng::SaveOutcome SaveData();
  // Deletes every level's and container's files and resets them; logs "All Files Removed!".
  void RemoveData();

  // Saves on pause when otoSave; resuming does nothing.
  void OnApplicationPause(bool paused) override;
  // Saves when otoSave, then resets every container and level in memory.
  void OnApplicationQuit() override;

  // Serialized fields. Unset (null) entries are skipped.
  std::vector<GameDataSO*> gameDataSc;
  LevelCollectorSO* levelList = nullptr;
  bool otoSave = true;

 private:
  template <class Fn>
  void ForEachLevel(Fn&& fn) {
    if (!levelList) return;
    for (GameDataSO* level : levelList->levels)
      if (level) fn(*level);
  }
  template <class Fn>
  void ForEachContainer(Fn&& fn) {
    for (GameDataSO* container : gameDataSc)
      if (container) fn(*container);
  }
};

}  // namespace mk
