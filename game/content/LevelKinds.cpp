// Level modes, the shared grid packs, levels and the level list as content
// (a level's grid map: GridMapReader).
#include <memory>
#include <string>

#include "engine/io/Files.h"
#include "game/content/ContentFields.h"
#include "game/content/ContentKinds.h"
#include "game/defense/EnemyPathsSO.h"
#include "game/defense/WavePackSO.h"
#include "game/content/GridMapReader.h"
#include "game/data/CellData.h"
#include "game/data/DiceSO.h"
#include "game/data/TemplateRegistry.h"
#include "game/data/UnitData.h"
#include "game/grid/GridEditorDataSO.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSettingSO.h"
#include "game/units/UnitActionSO.h"

namespace mk {
namespace {

// Turns level modes, grid editor data, levels and the level list from asset fields into objects,
// reporting bad fields through the reader. RegisterLevelKinds gives each kind a parse step that
// builds the object and, for all but level modes, a resolve step that looks up other assets. Tests
// that need filled packs are queued on one shared list, which a registered check runs and empties.
// CheckTemplateNames works apart from this: it walks a loaded database and compares the template
// names in it with a registry.
std::optional<MissionType> MissionTypeFromName(std::string_view name) {
  if (name == "Collect") return MissionType::Collect;
  if (name == "Sell") return MissionType::Sell;
  if (name == "Use") return MissionType::Use;
  return std::nullopt;
}

// A missing key reads as 0. A value outside the range is reported but still returned unclamped:
// 100 passes, while 101 adds an error and comes back as 101.
int ReadPercent(const AssetReader& fields, std::string_view key) {
  const int value = fields.Int(key, 0);
  if (value < 0 || value > 100) fields.Error(key, "is a percentage: 0 to 100");
  return value;
}

std::unique_ptr<LevelSettingSO> ParseLevelSetting(const std::string& name, const AssetReader& f) {
  auto mode = std::make_unique<LevelSettingSO>(name);
  mode->featureInfo = f.String("featureInfo");
  mode->settingManagerPrefab = ReadTemplate(f, "settingManagerPrefab");
  mode->insideParent = f.Bool("insideParent", false);
  // The entry is appended before its fields are checked, so a faulty feature still keeps its place
  // and later messages that print "features[1]" count it too.
  f.Array("features", [&](AssetReader& feature) {
    Feature& out = mode->features.emplace_back();
    out.featurePrefab = ReadTemplate(feature, "featurePrefab");
    // The mode's own templates may be left out without an error here; a feature without one is
    // reported.
    if (!feature.Has("featurePrefab")) feature.Error("missing 'featurePrefab'; name the feature's template");
    out.spawnPos = feature.Vec3("spawnPos", eng::Vec3{0.f});
    feature.Finish();
  });
  mode->outOfMoveControlPrefab = ReadTemplate(f, "outOfMoveControlPrefab");
  mode->tutorialPrefab = ReadTemplate(f, "tutorialPrefab");
  mode->unitDropRulesPrefab = ReadTemplate(f, "unitDropRulesPrefab");
  mode->highlightRulesPrefab = ReadTemplate(f, "highlightRulesPrefab");
  mode->afterDropUnitCanMove = f.Bool("afterDropUnitCanMove", true);
  mode->levelCompleteBoardDataClean = f.Bool("levelCompleteBoardDataClean", true);
  mode->levelFailBoardDataClean = f.Bool("levelFailBoardDataClean", true);
  mode->levelStartAction = ReadTemplate(f, "levelStartAction");
  mode->levelCompleteAction = ReadTemplate(f, "levelCompleteAction");
  mode->levelFailAction = ReadTemplate(f, "levelFailAction");
  return mode;
}

void ResolveGridEditor(const DeferredSteps& later, GridEditorDataSO& e, const AssetReader& f) {
  e.nullCellStateIcon = f.String("nullCellStateIcon");
  e.closeCellStateIcon = f.String("closeCellStateIcon");
  e.emptyCellStateIcon = f.String("emptyCellStateIcon");
  e.unitCellStateIcon = f.String("unitCellStateIcon");
  e.cellShelters = ReadPack(later, f, "cellShelters", PrefabDataTypes::Shelter);
  // The step runs after this function has returned, so it captures the pack pointer and the reader
  // by value; a captured reference to `f` would dangle. The list can't be tested right here,
  // because the pack may not have been filled yet. When no pack was found there is nothing to test
  // and no step is queued.
  if (const PrefabDataPackSO* shelters = e.cellShelters)
    later->push_back([shelters, f] {
      if (shelters->pDataList.empty())
        f.Error("cellShelters", "'" + shelters->Name() + "' is empty; cells need a shelter");
    });
  e.cellStatePack = ReadPack(later, f, "cellStatePack", PrefabDataTypes::Cell);
  // These two are looked up directly instead of through ReadPack, so no test of their entries'
  // kind is requested for them.
  e.emptyStatePack = f.Ref<PrefabDataPackSO>("emptyStatePack", "pack");
  e.closeStatePack = f.Ref<PrefabDataPackSO>("closeStatePack", "pack");
  e.boasterPack = ReadPack(later, f, "boasterPack", PrefabDataTypes::Boaster, true);
}

// Reads only the level's own fields; whatever names another asset waits for ResolveLevel.
std::unique_ptr<LevelSO> ParseLevel(const std::string& name, const AssetReader& f) {
  CheckSaveFileName(f, "name", name);
  auto level = std::make_unique<LevelSO>(name);
  // A pointer, not a copy: the database has to outlive every use of the level's catalogue.
  level->catalogue = &f.Database();
  level->tutorialActive = f.Bool("tutorialActive", false);
  // Without this object the LevelSettings defaults stay. With it, each key left out is set to the
  // fallback given here, such as 0 percent or no timer.
  if (auto s = f.Object("levelSettings")) {
    LevelSettings& out = level->levelSettings;
    out.isHaveTimer = s->Bool("isHaveTimer", false);
    out.extraPlayTimeSecond = s->Int("extraPlayTimeSecond", 0);
    if (out.extraPlayTimeSecond < 0) s->Error("extraPlayTimeSecond", "must not be negative");
    out.closeMergedGridPercent = ReadPercent(*s, "closeMergedGridPercent");
    out.closeCellPercent = ReadPercent(*s, "closeCellPercent");
    out.unitSpawnPercent = ReadPercent(*s, "unitSpawnPercent");
    out.gameScene = s->String("gameScene");
    s->Finish();
  }
  return level;
}

// Second half of ParseLevel: fills in the mode, goals, rewards, waves, paths and board. `later` is
// passed on because the grid's pack checks also have to wait.
void ResolveLevel(const DeferredSteps& later, LevelSO& level, const AssetReader& f) {
  level.levelSettingSO = f.Ref<LevelSettingSO>("levelSettingSO", "level mode");
  // Presence is tested apart from the lookup, so a key left out gets its own message.
  if (!f.Has("levelSettingSO")) f.Error("missing 'levelSettingSO'; name the level mode");
  f.Array("levelCompleteMission", [&](AssetReader& m) {
    MissionData& goal = level.levelCompleteMission.emplace_back();
    goal.data.saveInPrefabData = false;  // progress is counted in the board data
    goal.data.prefabData = m.Ref<PrefabData>("item", "catalogue entry");
    if (!m.Has("item")) m.Error("missing 'item'; name what the goal counts");
    goal.data.show = m.Bool("show", true);
    goal.missionType = m.Enum("type", MissionType::Collect, &MissionTypeFromName, "Collect, Sell, Use");
    goal.missionAmount = m.Int("amount", 0);
    if (goal.missionAmount < 0) m.Error("amount", "must not be negative (0: every one on the board)");
    m.Finish();
  });
  level.levelCompleteRewards = ReadAmounts(f, "levelCompleteRewards");
  level.wavePack = f.Ref<WavePackSO>("wavePack", "wave pack");
  level.enemyPaths = f.Ref<EnemyPathsSO>("enemyPaths", "enemy paths");
  // The missing message is only for an absent key; a "grid" that is present but yields no object
  // does not get it.
  if (auto g = f.Object("grid")) {
    ReadGridMap(later, level, *g);
    g->Finish();
  } else if (!f.Has("grid")) {
    f.Error("missing 'grid'; the level's board");
  }
}

void ResolveCollector(LevelCollectorSO& list, const AssetReader& f) {
  f.Strings("levels", [&](const std::string& name, const std::string& path) {
    LevelSO* level = f.Resolve<LevelSO>(name, path, "level");
    if (!level) return;
    // Levels are compared by address, so a repeated level is found however it was reached. With A,
    // B, A the third name matches index 0, is reported and is not added; the return leaves only
    // this callback.
    for (std::size_t i = 0; i < list.levels.size(); ++i)
      if (list.levels[i] == level)
        return f.ErrorAt(path, "'" + name + "' is already in the list at [" + std::to_string(i) + "]");
    list.levels.push_back(level);
  });
  // Tells an absent key from one that is present but gave no usable level, including the case
  // where none of its names resolved.
  if (list.levels.empty() && !f.Has("levels"))
    f.Error("missing 'levels'; list the levels in the order they are played");
  else if (list.levels.empty())
    f.Error("levels", "must name at least one level");
}

}  // namespace

void RegisterLevelKinds(ContentKinds& kinds) {
  // The lambdas below each hold a copy of this shared pointer, so the list outlives this function
  // and all of them add to the same one.
  DeferredSteps later = std::make_shared<std::vector<std::function<void()>>>();
  kinds.Register<GridEditorDataSO>(
      "GridEditorDataSO",
      [](const std::string& name, const AssetReader&) { return std::make_unique<GridEditorDataSO>(name); },
      [later](GridEditorDataSO& e, const AssetReader& f) { ResolveGridEditor(later, e, f); });
  kinds.Register<LevelSettingSO>("LevelSettingSO", &ParseLevelSetting);
  kinds.Register<LevelSO, GameDataSO>(
      "LevelSO", &ParseLevel, [later](LevelSO& l, const AssetReader& f) { ResolveLevel(later, l, f); });
  kinds.Register<LevelCollectorSO>(
      "LevelCollectorSO",
      [](const std::string& name, const AssetReader&) { return std::make_unique<LevelCollectorSO>(name); },
      &ResolveCollector);
  // The steps report through the readers they captured, so the check's own arguments go unused. A
  // step must not add another step, since growing the vector would invalidate this loop. Clearing
  // releases the captured readers and keeps a second run from repeating the errors.
  kinds.AddCheck([later](const AssetDatabase&, ContentErrors&) {
    for (const auto& step : *later) step();
    later->clear();
  });
}

void CheckTemplateNames(const AssetDatabase& db, const TemplateRegistry& registry, ContentErrors& errors) {
  // An empty reference means the template was left out, which is allowed here. The field is joined
  // to the asset's path: "items[2]" and "meshPrefab" give "items[2].meshPrefab", while an empty
  // path gives just "meshPrefab".
  auto check = [&](const detail::AssetSlot* slot, const ObjectTemplateRef& ref, const std::string& field) {
    if (!slot || ref.Empty() || registry.Has(ref.name)) return;
    errors.Add(slot->file, slot->path.empty() ? field : slot->path + "." + field,
               "no object template '" + ref.name + "'");
  };
  for (const PrefabData* e : db.All<PrefabData>()) {
    const detail::AssetSlot* slot = db.SlotOf<PrefabData>(e->Name());
    check(slot, e->meshPrefab, "meshPrefab");
    // Separate casts, not an else chain: each tests one derived type for its extra template, on
    // top of the mesh that every entry has.
    if (auto* u = dynamic_cast<const UnitData*>(e)) check(slot, u->unitPrefab, "unitPrefab");
    if (auto* c = dynamic_cast<const CellData*>(e)) check(slot, c->cellPrefab, "cellPrefab");
    if (auto* d = dynamic_cast<const DiceSO*>(e)) check(slot, d->dicePrefab, "dicePrefab");
  }
  for (const UnitActionSO* a : db.All<UnitActionSO>())
    check(db.SlotOf<UnitActionSO>(a->Name()), a->unitActionPrefab, "unitActionPrefab");
  // The fields are listed by hand, so a template field added to LevelSettingSO needs a line here
  // too, or a wrong name in it goes unreported by this function.
  for (const LevelSettingSO* m : db.All<LevelSettingSO>()) {
    const detail::AssetSlot* slot = db.SlotOf<LevelSettingSO>(m->Name());
    check(slot, m->settingManagerPrefab, "settingManagerPrefab");
    for (std::size_t i = 0; i < m->features.size(); ++i)
      check(slot, m->features[i].featurePrefab, "features[" + std::to_string(i) + "].featurePrefab");
    check(slot, m->outOfMoveControlPrefab, "outOfMoveControlPrefab");
    check(slot, m->tutorialPrefab, "tutorialPrefab");
    check(slot, m->unitDropRulesPrefab, "unitDropRulesPrefab");
    check(slot, m->highlightRulesPrefab, "highlightRulesPrefab");
    check(slot, m->levelStartAction, "levelStartAction");
    check(slot, m->levelCompleteAction, "levelCompleteAction");
    check(slot, m->levelFailAction, "levelFailAction");
  }
}

}  // namespace mk
