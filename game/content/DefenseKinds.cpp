// Tower-defence content: wave packs and enemy paths.
//   {"kind": "WavePackSO", "name": "MeadowWaves", "towerOrderMix": true, "baseDamagePerEnemy": 1,
//    "enemyWaves": [{"newWave": [{"delayTimePerWave": 2,
//                                 "waveUnits": [{"unit": "Fox", "spawnAmount": 3, "delayTimePerUnit":
//                                 1}]}]}],
//    "towerOrderList": [{"units": ["Slingshot", "Slingshot", "Cannon"]}]}
//   {"kind": "EnemyPathsSO", "name": "FarmPaths", "basePosition": [0, 0, 16], "spawnPosition": [0, 0, -6],
//    "leftPaths": [[[-7, 0, -4], [-6.5, 0, 8], [0, 0, 16]], ...], "leftTwoPaths": [...], ...}
#include <memory>
#include <string>

#include "game/content/ContentKinds.h"
#include "game/data/UnitData.h"
#include "game/defense/EnemyPathsSO.h"
#include "game/defense/WavePackSO.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"
#include "game/level/LevelSettingSO.h"

namespace mk {
namespace {

// Reads only the plain values. The waves and tower lists name other assets, so they wait for
// ResolveWavePack.
std::unique_ptr<WavePackSO> ParseWavePack(const std::string& name, const AssetReader& f) {
  auto pack = std::make_unique<WavePackSO>(name);
  pack->towerOrderMix = f.Bool("towerOrderMix", true);
  pack->baseDamagePerEnemy = f.Float("baseDamagePerEnemy", 1.f);
  if (pack->baseDamagePerEnemy < 0.f) f.Error("baseDamagePerEnemy", "must not be negative");
  return pack;
}

// Fills the nested lists from the outside in: pack, wave, group, unit entry. Each level appends an
// element first and then fills it through a reference, which stays valid because its vector grows
// again only when the next element of that level is read.
void ResolveWavePack(WavePackSO& pack, const AssetReader& f) {
  f.Array("enemyWaves", [&](AssetReader& wave) {
    EnemyWave& w = pack.enemyWaves.emplace_back();
    wave.Array("newWave", [&](AssetReader& group) {
      NewWave& g = w.newWave.emplace_back();
      g.delayTimePerWave = group.Float("delayTimePerWave", 0.f);
      if (g.delayTimePerWave < 0.f) group.Error("delayTimePerWave", "must not be negative");
      group.Array("waveUnits", [&](AssetReader& entry) {
        WaveUnit& u = g.waveUnits.emplace_back();
        u.unit = entry.Ref<UnitData>("unit", "enemy (a UnitData)");
        // Tested apart from the lookup, so that an entry without the field gets its own message.
        if (!entry.Has("unit")) entry.Error("missing 'unit'; name the enemy");
        u.spawnAmount = entry.Int("spawnAmount", 0);
        u.delayTimePerUnit = entry.Float("delayTimePerUnit", 0.f);
        if (u.delayTimePerUnit < 0.f) entry.Error("delayTimePerUnit", "must not be negative");
        entry.Finish();
      });
      group.Finish();
    });
    wave.Finish();
  });
  f.Array("towerOrderList", [&](AssetReader& order) {
    UnitOrderList& list = pack.towerOrderList.emplace_back();
    // Towers are looked up as PrefabData, a wider type than the UnitData asked of enemies.
    for (PrefabData* unit : order.Refs<PrefabData>("units", "unit")) list.units.push_back(unit);
    order.Finish();
  });
  // An absent list and an empty one both end here. The size test after it allows extra tower lists
  // but not fewer: 3 waves with 2 lists is an error, 3 waves with 4 lists is not.
  if (pack.enemyWaves.empty()) f.Error("enemyWaves", "a wave pack needs at least one wave");
  // Both lists are read by the same wave id.
  if (pack.towerOrderList.size() < pack.enemyWaves.size())
    f.Error("towerOrderList", "has " + std::to_string(pack.towerOrderList.size()) + " entries for " +
                                  std::to_string(pack.enemyWaves.size()) +
                                  " waves; give every wave the towers placed before it");
}

// Paths hold only numbers and no asset names, so everything is read here and the kind needs no
// resolver.
std::unique_ptr<EnemyPathsSO> ParseEnemyPaths(const std::string& name, const AssetReader& f) {
  auto paths = std::make_unique<EnemyPathsSO>(name);
  paths->basePosition = f.Vec3("basePosition", eng::Vec3{0.f});
  paths->spawnPosition = f.Vec3("spawnPosition", eng::Vec3{0.f});
  for (int g = 0; g < EnemyPathsSO::kGroupCount; ++g) {
    const char* key = EnemyPathsSO::kGroupKeys[g];
    // An absent group gives null and skips both branches below; the count test at the end then
    // reports it as holding 0 paths.
    const eng::Json* raw = f.Raw(key);
    std::vector<EnemyPathsSO::Path>& group = paths->groups[static_cast<std::size_t>(g)];
    if (raw && raw->is_array()) {
      for (std::size_t i = 0; i < raw->size(); ++i) {
        const eng::Json& line = (*raw)[i];
        const std::string at = f.PathOf(key) + "[" + std::to_string(i) + "]";
        // The path is added before its points are checked, so a malformed one still counts towards
        // the group's size. Two paths with one of them bad give one error, not a second about the
        // count.
        EnemyPathsSO::Path& path = group.emplace_back();
        if (line.is_array())
          for (const eng::Json& p : line)
            if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
              path.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        // Malformed points were skipped above, so a size difference reveals them: 3 points written
        // with one of only two numbers leaves 2 against 3. An empty path or a single point fails
        // the last test.
        if (!line.is_array() || path.size() != line.size() || path.size() < 2)
          f.ErrorAt(at, "a path is a list of at least two points [x, y, z]");
      }
    } else if (raw) {
      f.Error(key, "expected a list of paths, got " + DescribeJson(*raw));
    }
    if (group.size() < 2)
      f.Error(key, "holds " + std::to_string(group.size()) + " paths; every group needs at least two");
  }
  return paths;
}

// With a start position of 0, rfind can match only at the front: "TowerDefenceStart" passes,
// "OldTowerDefence" does not. Renaming the start action away from this prefix would turn the level
// check off.
bool StartsTowerDefence(const LevelSettingSO& mode) {
  return mode.levelStartAction.name.rfind("TowerDefence", 0) == 0;
}

// A tower-defence level needs its waves and its paths.
void CheckDefenseLevels(const AssetDatabase& db, ContentErrors& errors) {
  // The wave pack and paths can be tested only now, after the resolvers have set the level's
  // references. Both are tested, so a level lacking the two gets two errors.
  for (const LevelSO* level : db.All<LevelSO>()) {
    // A level without a mode is skipped, because there is no start action to judge it by.
    if (!level->levelSettingSO || !StartsTowerDefence(*level->levelSettingSO)) continue;
    // The slot gives the error its file and JSON path. It is looked up in the GameDataSO family,
    // and without a slot the level's name stands in for the file.
    const detail::AssetSlot* slot = db.SlotOf<GameDataSO>(level->Name());
    const std::string file = slot ? slot->file : level->Name();
    const std::string path = slot ? slot->path : "";
    if (!level->wavePack)
      errors.Add(file, path, "level '" + level->Name() + "' plays tower defence; name its 'wavePack'");
    if (!level->enemyPaths)
      errors.Add(file, path, "level '" + level->Name() + "' plays tower defence; name its 'enemyPaths'");
  }
}

}  // namespace

// Neither kind names a family, so each is its own: a wave pack and a set of paths may share a
// name.
void RegisterDefenseKinds(ContentKinds& kinds) {
  kinds.Register<WavePackSO>("WavePackSO", &ParseWavePack, &ResolveWavePack);
  kinds.Register<EnemyPathsSO>("EnemyPathsSO", &ParseEnemyPaths);
  kinds.AddCheck(&CheckDefenseLevels);
}

}  // namespace mk
