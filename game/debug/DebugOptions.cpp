/*
 * Puts the game's buttons in the debug panel and carries out what they ask. OnStartup creates the
 * one instance and registers the fixed buttons, then those that depend on the content; two lists
 * hold the registrations, so the content's buttons can be renewed alone. Clearing data, moving on
 * a level and playing a chosen level first check for a game scene. A level button hands its choice
 * to DebugMode, which restarts the scene.
 */
#include "game/debug/DebugOptions.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/debug/DebugPanelState.h"
#include "game/boot/GameContent.h"
#include "game/data/JsonManager.h"
#include "game/debug/ContentWatcher.h"
#include "game/debug/DebugMode.h"
#include "game/economy/TimeDataSO.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelSO.h"
#include "game/level/SceneManageTool.h"

namespace mk {
namespace {

constexpr const char* kContainer = "DebugOptions";
std::unique_ptr<DebugOptions> s_current;

// The buttons act on a game scene; elsewhere (the loading scene) they say so and do nothing.
bool InGameScene(const char* option) {
  if (LevelDataManager::HasInstance() && JsonManager::HasInstance()) return true;
  eng::Log::Warning(std::string("DebugOptions: ") + option + " needs the game scene; open it first");
  return false;
}

}  // namespace

DebugOptions* DebugOptions::Current() { return s_current.get(); }

void DebugOptions::OnStartup(eng::DebugOptions& panel) {
  // The constructor is private, so std::make_unique could not call it. On a second call the old
  // instance and its buttons go here, before the new ones are registered.
  s_current.reset(new DebugOptions(panel));
  DebugOptions& o = *s_current;
  // The callback refers to the instance, so its registration is kept in that same instance and
  // goes with it.
  auto add = [&o](const char* name, void (DebugOptions::*action)()) {
    o._fixed.push_back(o._panel.Register(kContainer, name, [&o, action] { (o.*action)(); }));
  };
  add("DataClear", &DebugOptions::DataClear);
  add("NextLevel", &DebugOptions::NextLevel);
  add("FpsDisplay", &DebugOptions::FpsDisplayToggle);
  add("ReloadContent", &DebugOptions::ReloadContent);
  o.RegisterContentOptions();
}

void DebugOptions::OnShutdown() { s_current.reset(); }

void DebugOptions::RegisterContentOptions() {
  // The old buttons go first, even when there is no content, so none is left for content that is
  // gone.
  _content.clear();
  GameContent* content = GameContent::Current();
  if (!content) return;
  if (const LevelCollectorSO* levels = content->Levels())
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
      const int id = static_cast<int>(i);
      const std::string name = "Level " + std::to_string(id + 1) + ": " + levels->levels[i]->Name();
      // The button keeps the position, not a level pointer, and PlayLevel looks it up at the
      // press. For i = 2 the label starts "Level 3: " and id is 2.
      _content.push_back(_panel.Register(kContainer, name, [this, id] { PlayLevel(id); }));
    }
  for (GameDataSO* container : content->Containers())
    if (auto* event = dynamic_cast<TimeDataSO*>(container)) {
      // The name is captured, not the container, so PassTime finds the event in the content alive
      // at the press.
      const std::string eventName = event->Name();
      _content.push_back(
          _panel.Register(kContainer, "PassTime: " + eventName, [this, eventName] { PassTime(eventName); }));
    }
}

void DebugOptions::DataClear() {
  if (!InGameScene("DataClear")) return;
  JsonManager::Instance()->RemoveData();
  SceneManageTool::Instance()->RestartScene();
}

void DebugOptions::NextLevel() {
  if (!InGameScene("NextLevel")) return;
  LevelDataManager::Instance()->GoNextLevel();
  eng::DebugPanelState::Shared().Hide();
}

void DebugOptions::FpsDisplayToggle() {
  _fpsShown = !_fpsShown;
  // The event carries only the property's name, so the flag must already be flipped when a
  // listener asks FpsShown.
  PropertyChanged.Raise(std::string("FpsShown"));
}

void DebugOptions::PlayLevel(int id) {
  if (!InGameScene("PlayLevel")) return;
  GameContent* content = GameContent::Current();
  const LevelCollectorSO* levels = content ? content->Levels() : nullptr;
  // The content is looked up anew on each call, so the position is checked before it indexes the
  // list.
  if (!levels || id < 0 || id >= levels->Count()) {
    eng::Log::Error("DebugOptions: no level " + std::to_string(id) + " in the list");
    return;
  }
  DebugMode* mode = DebugMode::Instance();
  // DebugMode works from these three fields, so all must be set before DebugUpdate.
  mode->levelList = content->Levels();
  mode->levelDataSO = content->LevelData();
  mode->level = levels->levels[static_cast<std::size_t>(id)];
  mode->DebugUpdate();
  eng::DebugPanelState::Shared().Hide();
}

void DebugOptions::PassTime(const std::string& eventName) {
  GameContent* content = GameContent::Current();
  // A dynamic_cast of null gives null, so a name that is not found and a container of another type
  // end in the same error.
  auto* event = content ? dynamic_cast<TimeDataSO*>(content->Db().Find<GameDataSO>(eventName)) : nullptr;
  if (!event) {
    eng::Log::Error("DebugOptions: no timed event '" + eventName + "'");
    return;
  }
  if (!event->CheckIsActive()) {
    eng::Log::Warning("DebugOptions: " + eventName + " is not running; there is no time to pass");
    return;
  }
  event->PassTime();
  eng::Log::Info("DebugOptions: " + eventName + " moved on by " + std::to_string(event->srPassSeconds / 60) +
                 " min");
}

void DebugOptions::ReloadContent() { ContentWatcher::ReloadNow(); }

}  // namespace mk
