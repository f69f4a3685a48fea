// A tower-defence frame under stress: 500 enemies walking their tracks, 60
// towers with their turrets, and at least 1,000 shots in flight; one whole
// game frame (update, physics steps, the trigger pass, damage) per iteration.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/boot/GameContent.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/UnitData.h"
#include "game/defense/BaseDamage.h"
#include "game/defense/DefenseLayers.h"
#include "game/defense/Projectile.h"
#include "game/defense/WaveManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelSO.h"
#include "game/scenes/GameScenes.h"
#include "game/units/UnitCreator.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEnemies = 500;
constexpr int kShots = 1000;
constexpr int kColumns = 10, kRows = 6;  // 60 towers

struct StressRig {
  fs::path data = fs::temp_directory_path() / ("mergekeep-defense-bench-" + std::to_string(::getpid()));
  eng::LogCapture quiet;
  std::unique_ptr<mk::GameContent> content;
  std::unique_ptr<eng::Engine> engine;
  mk::WavePackSO pack{"StressWaves"};
  std::vector<eng::Ref<eng::GameObject>> shots;
  mk::Attributes shotStats;

  // The order matters: the data folder is redirected before anything loads, the level and the
  // enemy are edited before the level is built, and the towers stand before the wave starts.
  StressRig() {
    fs::create_directories(data);
    eng::DataFolder::SetOverride(data);
    content = std::move(mk::GameContent::Load(MERGEKEEP_SOURCE_DIR "/content").Value());
    mk::LevelSO* level = Level("Defense_003");
    Widen(*level);
    // Enemies that never die and walk round and round, so the load stays the same.
    auto* fox = content->Db().Find<mk::UnitData>("Fox");
    fox->attributes.health = 1e9f;
    fox->unitPrefab.parameters["endOfPath"] = "Loop";
    // One wave with a single entry, all 500 foxes; the tower order list gets one empty entry
    // beside it.
    pack.enemyWaves.push_back({{{{{fox, kEnemies, 0.f}}, 0.f}}});
    pack.towerOrderList.push_back({});

    engine = std::make_unique<eng::Engine>();
    mk::RegisterGameScenes(engine->Scenes());
    engine->Scenes().LoadScene(mk::kGameSceneIndex);
    engine->RunFrames(2);
    mk::LevelCreateManager::Instance()->CreateLevel(level);
    engine->RunFrames(2);
    // The barn lets them pass: nothing reaches an end.
    mk::BaseDamage::Instance()->GetComponent<eng::SphereCollider>()->SetEnabled(false);
    PlaceTowers();
    mk::WaveManager* waves = mk::WaveManager::Instance();
    waves->SetWavePack(&pack);
    // The loop below ends only when 500 enemies are alive at the same moment. That relies on the
    // huge health, the looped track and the barn's disabled collider set up above.
    waves->WaveStart();
    while (waves->AliveEnemies() < kEnemies) engine->RunFrames(1, 1.f / 60.f);
    shotStats.damage = 1;
    TopUpShots();
    engine->RunFrames(120, 1.f / 60.f);  // turrets warm up, the crowd spreads
  }
  // The engine goes before the content because its scene uses content data such as the level and
  // the fox. The folder override lasts until both are gone, so a file written on the way out still
  // lands in the folder removed last.
  ~StressRig() {
    engine.reset();
    content.reset();
    eng::DataFolder::ClearOverride();
    fs::remove_all(data);
  }

  // Matches the exact name and returns null when no level has it; the constructor uses the result
  // at once, so the name must exist in the content.
  mk::LevelSO* Level(const std::string& name) const {
    for (mk::LevelSO* l : content->Levels()->levels)
      if (l->Name() == name) return l;
    return nullptr;
  }

  // A 10 x 6 field of empty cells.
  void Widen(mk::LevelSO& level) const {
    mk::GridSettings& grid = level.gridSettings;
    // Copied by value, since the clear below would leave a reference to the front element
    // dangling.
    const mk::InitialGridBoard model = grid.initialGridBoards.front();
    grid.boardSettings.gridWidth = kColumns;
    grid.boardSettings.gridHeight = kRows;
    grid.initialGridBoards.clear();
    for (int x = grid.boardSettings.GetStartValue(); x < grid.boardSettings.GetEndValue(); ++x)
      for (int z = 0; z < kRows; ++z) {
        mk::InitialGridBoard b = model;
        b.gridState = mk::GridState::Empty;
        b.x = x;
        b.z = z;
        b.units.clear();
        grid.initialGridBoards.push_back(b);
      }
    level.GetBoardData().ClearBoardData();
  }

  // Top-level towers of two kinds in a checkerboard, so none merges.
  void PlaceTowers() {
    const mk::UnitData* keep = content->Db().Find<mk::UnitData>("ArcherKeep");
    const mk::UnitData* fort = content->Db().Find<mk::UnitData>("CannonFort");
    for (mk::GridCell* cell : mk::GridManager::Instance()->GetGridSystem()->Cells()) {
      const mk::GridPosition p = cell->GetGridPosition();
      // Cells that share an edge have sums of different parity: (0, 0) gets a fort, (1, 0) and (0,
      // 1) a keep. A negative odd sum gives -1, which also counts as true.
      mk::UnitCreator::CreateGridUnit(cell, false, (p.x + p.z) % 2 ? keep : fort);
    }
  }

  // Shots flying level above the crowd, so they stay in flight until their time is up.
  void TopUpShots() {
    // Drops references whose shot is gone, so the size counts live shots: with 40 expired, 960
    // remain and 40 are launched.
    std::erase_if(shots, [](const eng::Ref<eng::GameObject>& s) { return !s; });
    const int enemyLayer = mk::DefenseLayers::EnemyLayer();
    while (static_cast<int>(shots.size()) < kShots) {
      eng::GameObject* go = mk::PrefabCreatorScript::Create({"Bolt"});
      const eng::Vec3 from{eng::Random::Range(-12.f, 12.f), 3.f, eng::Random::Range(-6.f, 18.f)};
      const float angle = eng::Random::Range(0.f, 6.283f);
      go->GetTransform().SetPosition(from);
      // The target lies 80 units away at the same height of 3, in a direction drawn from a full
      // circle; at angle 0 it is 80 further along x.
      go->GetComponent<mk::Projectile>()->Launch(
          enemyLayer, shotStats, from + eng::Vec3{std::cos(angle), 0.f, std::sin(angle)} * 80.f);
      shots.emplace_back(go);
    }
  }
};

void BM_TowerDefenceStress(benchmark::State& state) {
  StressRig rig;
  for (auto _ : state) {
    // Launching replacements stays outside the timing, so only the game frame is measured, and
    // each one starts with at least 1,000 shots.
    state.PauseTiming();
    rig.TopUpShots();
    state.ResumeTiming();
    rig.engine->RunFrames(1, 1.f / 60.f);
  }
  // Read once after the loop, so these show the state after the last frame, not an average.
  state.counters["enemies"] = mk::WaveManager::Instance()->AliveEnemies();
  state.counters["colliders"] = static_cast<double>(eng::Physics::World().ColliderCount());
  state.counters["touching"] = static_cast<double>(eng::Physics::World().TouchingPairCount());
}
BENCHMARK(BM_TowerDefenceStress)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
