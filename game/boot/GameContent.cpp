/*
 * Loads a content folder, wakes its assets and keeps track of which content is in use. Load and
 * Reload both end in LoadFolder, which fills a database, wakes it, checks what the scene needs and
 * only then makes the result current. Reload also needs a slot set through SetOwner, since it
 * swaps what that slot holds and parks the old content in s_retired. Reboot goes back to the start
 * on assets already loaded.
 */
#include "game/boot/GameContent.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "game/content/ContentKinds.h"
#include "game/content/ContentLoader.h"
#include "game/data/BaseData.h"
#include "game/data/LevelDataSO.h"
#include "game/data/SaveHealth.h"
#include "game/data/TemplateRegistry.h"
#include "game/level/LevelCollectorSO.h"

namespace mk {

// The run is counted before the folder is read, so a failed load advances Generation too.
eng::Result<std::unique_ptr<GameContent>> GameContent::Load(const std::filesystem::path& folder) {
  NewRun();
  return LoadFolder(folder);
}

ContentLoadReport GameContent::Reload() {
  ContentLoadReport report;
  // The slot must hold exactly the current content; otherwise the swap below would retire some
  // other object.
  if (!s_current || !s_owner || s_owner->get() != s_current) {
    report.errors.Add("", "", "no content to reload (load it through its owner first)");
    return report;
  }
  const std::filesystem::path folder = s_current->_folder;
  AssetDatabase probe;  // checked first: a broken folder must not touch the content in play
  report = LoadChecked(folder, probe);
  if (!report.Ok()) return report;
  // Reads the folder a second time, now into a content that gets woken. This can still fail after
  // a good probe, for example when there is no level list, and s_current then still points at the
  // old content.
  auto fresh = LoadFolder(folder);
  if (!fresh) {
    report.errors.Add(folder.string(), "", fresh.Error());
    return report;
  }
  // The old content moves out before the slot is overwritten, because assigning straight over it
  // would destroy it. Its address stays the same, so pointers into it remain valid until
  // DropRetired.
  s_retired.push_back(std::move(*s_owner));
  *s_owner = std::move(fresh.Value());
  s_current = s_owner->get();
  return report;
}

void GameContent::DropRetired() { s_retired.clear(); }

eng::Result<std::unique_ptr<GameContent>> GameContent::LoadFolder(const std::filesystem::path& folder) {
  std::unique_ptr<GameContent> content(new GameContent());
  content->_folder = folder;
  const ContentLoadReport report = LoadChecked(folder, content->_db);
  if (!report.Ok()) {
    std::string text =
        "content in " + folder.string() + " has " + std::to_string(report.errors.Count()) + " error(s):";
    for (const ContentError& e : report.errors.All()) text += "\n  " + e.Text();
    return eng::Fail(text);
  }
  content->Wake();
  // Tested after Wake, which is what fills _levels and _levelData.
  if (!content->_levels || content->_levels->levels.empty())
    return eng::Fail("content in " + folder.string() + " has no level list with a level in it");
  if (!content->_levelData)
    return eng::Fail("content in " + folder.string() + " has no LevelDataSO (Level, FakeLevel, LevelName)");
  s_current = content.get();
  return content;
}

ContentLoadReport GameContent::LoadChecked(const std::filesystem::path& folder, AssetDatabase& db) {
  ContentLoadReport report = LoadContent(folder, StandardContentKinds(), db);
  // Names of object templates are only worth checking once every asset loaded.
  if (report.Ok()) CheckTemplateNames(db, TemplateRegistry::Shared(), report.errors);
  return report;
}

GameContent::~GameContent() {
  // A retired content is destroyed while a newer one is current, so only the current one may clear
  // the pointer.
  if (s_current == this) s_current = nullptr;
}

// Every asset is reset before any is loaded again, so no container reads its save beside a value
// that still holds the last run's state. The lists made by Wake stay as they are, since the assets
// themselves don't change.
void GameContent::Reboot() {
  const std::vector<BaseData*> values = _db.All<BaseData>();
  const std::vector<GameDataSO*> containers = _db.All<GameDataSO>();
  for (BaseData* value : values) value->Restart();
  for (GameDataSO* container : containers) container->Restart();
  eng::Files::FinishInterruptedSave();  // as Wake: before any file is read
  // The order Wake reads them in: values first, so containers find them loaded.
  for (BaseData* value : values) value->LoadOnce();
  for (GameDataSO* container : containers) container->LoadOnce();
  s_current = this;
}

// Meant to run once per content: it appends to _containers, so a second call would list each
// container twice.
void GameContent::Wake() {
  // Before any value reads its file: a save group cut short by a crash is completed first.
  eng::Files::FinishInterruptedSave();
  SaveHealth::Listen();
  for (BaseData* value : _db.All<BaseData>()) value->OnAssetLoaded();
  // The name wins over load order: a list called "LevelCollector" is taken even when it loaded
  // third.
  if (LevelCollectorSO* named = _db.Find<LevelCollectorSO>("LevelCollector"))
    _levels = named;
  else if (auto all = _db.All<LevelCollectorSO>(); !all.empty())
    _levels = all.front();
  std::vector<GameDataSO*> levels;
  if (_levels)
    for (auto* level : _levels->levels) levels.push_back(level);
  for (GameDataSO* container : _db.All<GameDataSO>()) {
    container->OnAssetLoaded();
    // Levels are woken like other containers but left out of _containers.
    if (std::find(levels.begin(), levels.end(), container) == levels.end()) _containers.push_back(container);
    // The first LevelDataSO in load order is kept; later ones don't replace it.
    if (!_levelData) _levelData = dynamic_cast<LevelDataSO*>(container);
  }
}

}  // namespace mk
