#include "app/web/WebHooks.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <numeric>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/time/Time.h"
#include "game/automation/BoardPlace.h"
#include "game/automation/StateHash.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/data/GameDataSO.h"
#include "game/data/JsonStaticSaveAndLoad.h"
#include "game/data/LevelDataSO.h"
#include "game/data/SaveHealth.h"
#include "game/data/UnitData.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelSO.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/units/Unit.h"

// (JavaScript, kept as written)
// clang-format off
EM_JS(void, mk_page_problem, (const char* text), {
  if (Module.onProblem) Module.onProblem(UTF8ToString(text));
});
EM_JS(void, mk_page_board_drawn, (const char* level), {
  if (Module.onBoardDrawn) Module.onBoardDrawn(UTF8ToString(level));
});
// clang-format on

namespace mk::web {
namespace {

constexpr std::size_t kFramesKept = 600;  // ten seconds at 60 fps

struct Hooks {
  GameContent* content = nullptr;
  eng::WebPlatform* platform = nullptr;
  std::deque<double> frames;
  bool boardDrawn = false;
  std::string answer;  // the last text handed to the page; valid until the next call
};

Hooks& H() {
  static Hooks hooks;
  return hooks;
}

const char* Answer(std::string text) {
  H().answer = std::move(text);
  return H().answer.c_str();
}

}  // namespace

void Attach(GameContent& content, eng::WebPlatform& platform) {
  H().content = &content;
  H().platform = &platform;
}

void FrameDrawn(double milliseconds) {
  Hooks& h = H();
  h.frames.push_back(milliseconds);
  if (h.frames.size() > kFramesKept) h.frames.pop_front();
  if (!h.boardDrawn && LevelCreateManager::GetLevelSO()) {
    h.boardDrawn = true;
    mk_page_board_drawn(LevelCreateManager::GetLevelSO()->Name().c_str());
  }
}

void ShowProblem(const std::string& text) {
  eng::Log::Error(text);
  mk_page_problem(text.c_str());
}

}  // namespace mk::web

using mk::web::Answer;
using mk::web::H;

// One fact a line: the level, every cell and its units, every data value, the open screens.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mk_state() {
  return Answer(H().content ? mk::StateText(*H().content) : std::string());
}

// The single offers in the placement slots, one "slot I Kind" a line; ""
// when the level has none. Which kinds are offered follows the random draws,
// and in a browser those follow the frame times.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mk_offers() {
  if (!mk::UnitPlacementSlot::HasInstance()) return Answer("");
  const mk::UnitPlacementSlot& row = *mk::UnitPlacementSlot::Instance();
  const eng::GameObject* parent = row.placementSlotParent.Get();
  const std::vector<eng::Vec3>& slots = row.GetSlotPositions();
  if (!parent || slots.empty()) return Answer("");
  std::string text;
  for (const eng::Ref<mk::Unit>& ref : row.GetInSlotUnits()) {
    const mk::Unit* offer = ref.Get();
    // A pack's units stand under the pack, not on a slot of their own.
    if (!offer || !offer->GetUnitSo() || offer->GetTransform().Parent() != &parent->GetTransform()) continue;
    const eng::Vec3 at = offer->GetTransform().LocalPosition();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < slots.size(); ++i)
      if (glm::distance(at, slots[i]) < glm::distance(at, slots[nearest])) nearest = i;
    text += "slot " + std::to_string(nearest) + " " + offer->GetUnitSo()->Name() + "\n";
  }
  return Answer(text);
}

// Where a board place ("slot 1", "drop -1,4", "cell 0,2" ...) is on the page, as
// "x y" in CSS pixels from the canvas's top-left; "error: why" when it has none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mk_place(const char* text) {
  std::string error;
  const auto place = mk::BoardPlace::Parse(text, error);
  const auto screen = place ? mk::ResolvePlace(*place, error) : std::nullopt;
  if (!screen || !H().platform)
    return Answer("error: " + (error.empty() ? "the game is not running" : error));
  const eng::Vec2 css = H().platform->ToCss(*screen);
  char out[64];
  std::snprintf(out, sizeof out, "%.2f %.2f", static_cast<double>(css.x), static_cast<double>(css.y));
  return Answer(out);
}

// The world point of a board place ("cell -1,4": the top of that cell) as "x y z"; "error: why" when none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mk_world_point(const char* text) {
  std::string error;
  const auto place = mk::BoardPlace::Parse(text, error);
  const auto world = place ? mk::PlaceWorldPoint(*place, error) : std::nullopt;
  if (!world) return Answer("error: " + (error.empty() ? "the game is not running" : error));
  char out[96];
  std::snprintf(out, sizeof out, "%.4f %.4f %.4f", static_cast<double>(world->x),
                static_cast<double>(world->y), static_cast<double>(world->z));
  return Answer(out);
}

// The last frames' times in milliseconds as "count mean p95 max".
extern "C" EMSCRIPTEN_KEEPALIVE const char* mk_frame_times() {
  std::vector<double> times(H().frames.begin(), H().frames.end());
  if (times.empty()) return Answer("0 0 0 0");
  std::sort(times.begin(), times.end());
  const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
  const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
  char out[96];
  std::snprintf(out, sizeof out, "%zu %.3f %.3f %.3f", times.size(), mean, p95, times.back());
  H().frames.clear();
  return Answer(out);
}

// Sets the progress so the next start builds the level called `name`, as a
// designer's shortcut; the page reloads once the save is kept. "" or why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mk_choose_level(const char* name) {
  mk::GameContent* content = H().content;
  if (!content || !content->Levels() || !content->LevelData()) return Answer("the game is not running");
  const auto& levels = content->Levels()->levels;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i]->Name() != name) continue;
    mk::BaseData* level = content->LevelData()->GetObjectData(mk::DataTypes::Level);
    if (!level) return Answer("the level data holds no value called Level");
    level->parameters.Value = std::to_string(i);
    mk::JsonStaticSaveAndLoad::Unpin(level->fileName);
    // The head-up frame shows the level's own number, as after a debug jump.
    if (mk::BaseData* label = content->LevelData()->GetObjectData(mk::DataTypes::LevelName)) {
      label->parameters.Value = std::to_string(i + 1);
      mk::JsonStaticSaveAndLoad::Unpin(label->fileName);
    }
    content->LevelData()->SaveData();  // its save batch is synced
    return Answer("");
  }
  return Answer(std::string("no level called ") + name);
}

// The game's clock (scaled seconds): a slow page runs the game slower than the wall clock.
extern "C" EMSCRIPTEN_KEEPALIVE double mk_game_seconds() {
  return eng::Engine::HasCurrent() ? eng::Time::Seconds() : 0.0;
}

// Syncs ended so far, so the page can wait for a save to be kept.
extern "C" EMSCRIPTEN_KEEPALIVE int mk_syncs_completed() { return eng::WebStorage::Completed(); }
extern "C" EMSCRIPTEN_KEEPALIVE int mk_syncing() { return eng::WebStorage::Syncing() ? 1 : 0; }

// The files whose last save was not kept, one a line, as the save notice knows them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mk_unsaved() {
  std::string names;
  for (const auto& [name, why] : mk::SaveHealth::Unsaved()) names += name + "\n";
  return Answer(names);
}
