// The game's content for the life of the program: the asset database loaded
// from the content folder, with every data value and container woken in the
// order saves need (values first, so containers find them loaded), and the
// few assets the game scene looks up by role.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "game/content/AssetDatabase.h"
#include "game/content/ContentLoader.h"

namespace mk {

class GameDataSO;
class LevelCollectorSO;
class LevelDataSO;

class GameContent {
 public:
  // Loads `folder`; every content error at once in the failure's message.
  // The data folder must be chosen first: waking values reads their files.
  static eng::Result<std::unique_ptr<GameContent>> Load(const std::filesystem::path& folder);
  // Reads `folder` into `db` with every kind the game ships, then, when that went clean, checks
  // every object-template name against the registered templates. What start-up and validation share.
  static ContentLoadReport LoadChecked(const std::filesystem::path& folder, AssetDatabase& db);
  ~GameContent();
  GameContent(const GameContent&) = delete;
  GameContent& operator=(const GameContent&) = delete;

  // A new start of the program on this content, without reading the folder
  // again: every value and container back to its design-time state, then each
  // save read as at a first start. It becomes the content alive now.
  void Reboot();

  // The content alive now (the last loaded); null before any.
  static GameContent* Current() { return s_current; }
  // Grows with every Load (not with a reload): a run of the program, for what happens once a run.
  static int Generation() { return s_generation; }
  // Marks a new run of the program (Load does; tests of once-a-run parts may too).
  static void NewRun() { ++s_generation; }
  const std::filesystem::path& Folder() const { return _folder; }

  // The slot that owns the content alive now (the program's or a session's); a reload swaps what it
  // holds. Null: no reloads.
  static void SetOwner(std::unique_ptr<GameContent>* owner) { s_owner = owner; }
  // Loads the current content's folder again. When it loads clean, the new content is current and in
  // the owner's slot, and the old one lives on until DropRetired (scene objects still point into it);
  // otherwise nothing changes and the report holds every error.
  static ContentLoadReport Reload();
  static void DropRetired();

  AssetDatabase& Db() { return _db; }
  const AssetDatabase& Db() const { return _db; }
  // The level list: the asset called "LevelCollector", else the first one.
  LevelCollectorSO* Levels() const { return _levels; }
  // The progression container (Level, FakeLevel, LevelName).
  LevelDataSO* LevelData() const { return _levelData; }
  // Every container that is not a level, in load order: what the save manager keeps.
  const std::vector<GameDataSO*>& Containers() const { return _containers; }

 private:
  GameContent() = default;
  static eng::Result<std::unique_ptr<GameContent>> LoadFolder(const std::filesystem::path& folder);
  void Wake();

  AssetDatabase _db;
  LevelCollectorSO* _levels = nullptr;
  LevelDataSO* _levelData = nullptr;
  std::vector<GameDataSO*> _containers;
  std::filesystem::path _folder;
  static inline GameContent* s_current = nullptr;
  static inline int s_generation = 0;
  static inline std::unique_ptr<GameContent>* s_owner = nullptr;
  static inline std::vector<std::unique_ptr<GameContent>> s_retired;
};

}  // namespace mk
