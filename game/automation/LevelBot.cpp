#include "game/automation/LevelBot.h"

#include "game/automation/DefenseBot.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/defense/WaveManager.h"

#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/automation/BotMove.h"
#include "game/economy/CanBuyControl.h"
#include "game/economy/MonetizationManager.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/input/UnitBaseMovement.h"
#include "game/input/UnitDragMovement.h"
#include "game/input/UnitDropManager.h"
#include "game/level/RandomBoosterSpawnAction.h"
#include "game/supply/UnitMovePack.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

using Move = BotMove;

// The best drop for `unit` on the board; a unit already on the board only merges.
void ConsiderDrops(const GridSystem& board, Unit* unit, bool onBoard, std::mt19937_64& random, Move& best) {
  std::uniform_real_distribution<double> jitter(0.0, 1.0);
  for (GridCell* cell : board.Cells()) {
    const GridState state = cell->GetGridState();
    const Unit* standing = cell->GetBaseUnit();
    if (standing == unit) continue;
    const bool merge =
        state == GridState::Unit && BotReady(standing) && UnitDropManager::CanMerge(unit, standing);
    if (!merge && (onBoard || state != GridState::Empty)) continue;
    if (const double s = BotScore(board, *cell, merge, jitter(random)); s > best.score)
      best = {unit, nullptr, cell, false, s};
  }
}

Move ChooseDrag(const GridSystem& board, const RandomBoosterSpawnAction* spawn, std::mt19937_64& random) {
  Move best;
  for (const eng::Ref<Unit>& ref : UnitPlacementSlot::Instance()->GetInSlotUnits()) {
    if (PackOf(ref.Get()))
      ConsiderPack(board, ref.Get(), random, best);
    else if (BotReady(ref.Get()))
      ConsiderDrops(board, ref.Get(), false, random, best);
  }
  ConsiderBoosters(board, spawn, random, best);
  // Where the level lets placed units move again, board pairs merge too.
  for (GridCell* cell : board.Cells())
    if (Unit* standing = cell->GetBaseUnit(); cell->GetGridState() == GridState::Unit && BotReady(standing))
      ConsiderDrops(board, standing, true, random, best);
  return best;
}

// The level's price tag (the refill, a booster) when it is on show and the balance covers it, or null.
CanBuyControl* AffordableTag() {
  CanBuyControl* tag = eng::FindObjectOfType<CanBuyControl>();
  const eng::GameObject* card = tag ? tag->childElements.canvas.Get() : nullptr;
  if (card && !card->ActiveSelf()) return nullptr;  // a granted booster waits: nothing is sold
  return tag && MonetizationManager::CanPay(tag->buyPrice) ? tag : nullptr;
}

Move ChooseTap(const GridSystem& board, std::mt19937_64& random) {
  std::uniform_real_distribution<double> jitter(0.0, 1.0);
  Move best;
  for (GridCell* source : board.Cells()) {
    const Unit* moving = source->GetBaseUnit();
    if (source->GetGridState() != GridState::Unit || !BotReady(moving)) continue;
    for (GridCell* cell : board.Cells()) {
      if (cell == source) continue;
      const Unit* standing = cell->GetBaseUnit();
      const bool merge = cell->GetGridState() == GridState::Unit && BotReady(standing) &&
                         standing->GetUnitSo() == moving->GetUnitSo();
      if (!merge && cell->GetGridState() != GridState::Empty) continue;
      if (const double s = BotScore(board, *cell, merge, jitter(random)); s > best.score)
        best = {nullptr, source, cell, false, s};
    }
  }
  return best;
}

std::optional<eng::Vec2> CellTop(const GridSystem& board, const GridCell& cell, float ahead) {
  return GameSession::ScreenOf(board.GetWorldPosition(cell.GetGridPosition()) + eng::Vec3{0.f, 1.f, -ahead});
}

}  // namespace

BotRun PlayBuiltLevel(GameSession& game, std::uint64_t seed, const BotLimits& limits) {
  std::mt19937_64 random(seed);
  BotRun run;
  const double start = eng::Time::Seconds();
  int idleFrames = 0;
  auto elapsed = [&] { return eng::Time::Seconds() - start; };
  // Built with the level, so looked up once: a search of every component at each move was a tenth of a run.
  const eng::Ref<RandomBoosterSpawnAction> spawn(eng::FindObjectOfType<RandomBoosterSpawnAction>(true));
  while (game.Outcome() == LevelOutcome::Playing) {
    if (run.moves >= limits.moveCap) {
      run.ending = "move cap";
      break;
    }
    if (elapsed() >= limits.gameSecondsCap) {
      run.ending = "time cap";
      break;
    }
    const GridSystem* board = GridManager::HasInstance() ? GridManager::Instance()->GetGridSystem() : nullptr;
    Move move;
    const bool defense = IsDefenseLevel();
    if (board && defense) {
      const TowerDrop drop = ChooseTowerDrop(*board, random);
      move = {drop.offer, nullptr, drop.target, false, drop.score};
      // A wave plays out by itself: waiting for it is not being stuck.
      if (!move.target && WaveRunning()) idleFrames = 0;
    } else if (board) {
      move = UnitPlacementSlot::HasInstance() ? ChooseDrag(*board, spawn.Get(), random)
                                              : ChooseTap(*board, random);
    }
    // Nothing to merge or place for a second: buy what the level sells.
    if (!move.target && idleFrames >= 60)
      if (CanBuyControl* tag = AffordableTag())
        if (const auto at = GameSession::ScreenOf(tag->GetTransform().Position())) {
          game.Tap(*at);
          ++run.moves;
          idleFrames = 0;
          game.Frames(30);
          continue;
        }
    if (!move.target) {
      // Offers still flying in, a merge playing out, or nothing left to do: the game decides.
      game.Frames(6);
      if ((idleFrames += 6) > 60 * 60) {
        run.ending = "stuck";
        break;
      }
      continue;
    }
    const float ahead = move.pack ? UnitMovePack::ZOffset : move.offer ? UnitDragMovement::ZOffset : 0.f;
    const auto to = CellTop(*board, *move.target, ahead);
    if (move.offer) {
      const auto from =
          GameSession::ScreenOf(move.offer->GetTransform().Position() + eng::Vec3{0.f, 0.4f, 0.f});
      if (!from || !to) break;
      game.Drag(*from, *to, limits.dragSeconds);
    } else {
      const auto from = CellTop(*board, *move.source, 0.f);
      if (!from || !to) break;
      game.Tap(*from);
      game.Tap(*to);
    }
    ++run.moves;
    idleFrames = 0;
    game.Frames(2);
  }
  run.gameSeconds = elapsed();
  const bool defense = IsDefenseLevel();
  if (defense) {
    const WaveManager* waves = WaveManager::Instance();
    // A won level has put its wave id back to the start: it reached every wave.
    run.wavesReached =
        game.Outcome() == LevelOutcome::Complete ? waves->WaveCount() : waves->GetCurrentWaveId() + 1;
    if (const BaseData* health = game.Content().Db().Find<BaseData>("BaseHealth"))
      run.baseHealth = MathFormulas::GetIntFromString(health->parameters.Value);
  }
  if (run.ending.empty()) {
    const LevelOutcome outcome = game.Outcome();
    run.won = outcome == LevelOutcome::Complete;
    run.ending = run.won                     ? "won"
                 : defense                   ? "base fell"
                 : game.Logged("Time Over!") ? "time over"
                                             : "out of moves";
  }
  return run;
}

}  // namespace mk
