/*
 * Owns one run of the game together with the place its saves live, and lets a caller drive it
 * frame by frame. The constructor settles the save location, Start sets up the content and then
 * the engine on top of it, and Quit takes them down in the opposite order. Restart and StartLevel
 * are built from those two, so progress passes between runs through the saves. Pointer calls only
 * queue events, which a later Tick lets the engine consume. The data folder override, the content
 * owner and the level statics are set through static calls, so two sessions alive together would
 * disturb each other.
 */
#include "game/automation/GameSession.h"

#include <stdlib.h>

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/MemoryFileSystem.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/data/JsonStaticSaveAndLoad.h"
#include "game/data/LevelDataSO.h"
#include "game/debug/DebugOptions.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelSO.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/UIEvents.h"

namespace mk {

const char* LevelOutcomeName(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::Complete:
      return "complete";
    case LevelOutcome::Failed:
      return "failed";
    case LevelOutcome::Playing:
      break;
  }
  return "playing";
}

std::unique_ptr<eng::FileSystem> NewMemorySaves() { return std::make_unique<eng::MemoryFileSystem>(); }

namespace {
// Where saves lie on a session's own file system: no folder on disk answers to it.
const char* const kSavesFolder = "/mergekeep-saves";
}  // namespace

// An explicit dataDir wins over saveFiles, and a temporary folder is the last choice. The body
// reads `_options` because `options` has already been moved from.
GameSession::GameSession(SessionOptions options) : _options(std::move(options)), _log(!_options.echoLog) {
  if (_options.dataDir) {
    _dataDir = *_options.dataDir;
  } else if (_options.saveFiles) {
    _dataDir = kSavesFolder;
    NewSaveFiles();
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "mergekeep-session-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place. When it fails, `_dataDir` stays empty,
    // which Start reports as an error. Only a folder made here is marked for removal at the end.
    if (::mkdtemp(pattern.data())) {
      _dataDir = pattern;
      _ownsDataDir = true;
    }
  }
  if (!_onSaves) {
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);
  }
  eng::DataFolder::SetOverride(_dataDir);
}

GameSession::~GameSession() {
  // Quitting comes first because the game saves as it quits, and those writes still need the file
  // system and the folder released below.
  Quit();
  _onSaves.reset();
  eng::DataFolder::ClearOverride();
  if (_ownsDataDir) {
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
  }
}

bool GameSession::Start(std::string& error) {
  if (_dataDir.empty()) {
    error = "could not make a temporary data folder";
    return false;
  }
  // A new program: nothing of the last run survives but the files.
  LevelCreateManager::ResetStatics();
  UIEvents::IsPopupActive = false;
  eng::DataFolder::SetOverride(_dataDir);
  // Content is still here on a later start only when keepContent made Quit leave it in place. The
  // first start loads from the folder in either case.
  if (_content && _options.keepContent) {
    _content->Reboot();
  } else {
    auto content = GameContent::Load(_options.contentDir);
    if (!content) {
      error = content.Error();
      return false;
    }
    _content = std::move(content.Value());
  }
  // The owner is the address of the member pointer itself, so it stays valid when `_content` is
  // filled anew; Quit clears it.
  GameContent::SetOwner(&_content);
  DebugOptions::OnStartup();
  _engine = std::make_unique<eng::Engine>(eng::EngineOptions{.seed = _options.seed});
  eng::Screen::SetSize(_options.screenWidth, _options.screenHeight);
  RegisterGameScenes(_engine->Scenes());
  if (_options.throughStartScene) {
    _engine->Scenes().LoadScene(kStartSceneIndex);
  } else {
    _engine->Scenes().LoadScene(kGameSceneIndex);
    Frames(2);  // the scene switch, then the first frame where the level builds
  }
  return true;
}

void GameSession::Quit() {
  // Makes a second call do nothing, so the destructor, Wipe and Restart can quit without asking
  // whether the game runs.
  if (!_engine) return;
  _engine->Quit();
  // The engine goes before the content, since the objects in its scenes may still use that
  // content.
  _engine.reset();
  DebugOptions::OnShutdown();
  GameContent::SetOwner(nullptr);
  GameContent::DropRetired();
  if (!_options.keepContent) _content.reset();
  // The last level's records point into the content just freed.
  LevelCreateManager::ResetStatics();
}

void GameSession::NewSaveFiles() {
  _onSaves.reset();  // the old one goes before the new one is set, so the order of scopes holds
  // Dropping the old file system drops its saves with it when they live in memory, which is how
  // Wipe empties such a session.
  _saveFiles = _options.saveFiles();
  _onSaves.emplace(*_saveFiles);
  (void)_saveFiles->CreateFolders(_dataDir);
}

eng::Result<void> GameSession::PutSave(const std::string& name, std::string_view text) {
  // Picks the same file system the game will read from, so a planted save is found whether saves
  // lie in memory or on disk.
  return eng::WriteAtomic(_saveFiles ? *_saveFiles : eng::Disk(), _dataDir / name, text, true);
}

void GameSession::Wipe() {
  Quit();
  if (_onSaves) {
    NewSaveFiles();
    return;
  }
  // On disk the folder itself stays and only its entries go, so `_dataDir` can be used by the next
  // Start. Wipe does not start the game again.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(_dataDir, ec))
    std::filesystem::remove_all(entry.path(), ec);
}

bool GameSession::Restart(std::string& error) {
  Quit();
  return Start(error);
}

void GameSession::Tick(float delta) {
  // Once the engine is gone or has asked to quit, neither the frame nor its hooks run, so
  // Frames(n) may run fewer than n frames.
  if (!_engine || _engine->QuitRequested()) return;
  if (beforeFrame) beforeFrame(delta);
  _engine->Tick(delta);
  if (afterFrame) afterFrame();
}

void GameSession::Frames(int n) {
  for (int i = 0; i < n; ++i) Tick(kSessionStep);
}

int GameSession::LevelCount() const {
  return _content && _content->Levels() ? static_cast<int>(_content->Levels()->levels.size()) : 0;
}

int GameSession::LevelId(const std::string& name) const {
  // The first match wins when two levels share a name.
  for (int i = 0; i < LevelCount(); ++i)
    if (_content->Levels()->levels[static_cast<std::size_t>(i)]->Name() == name) return i;
  return -1;
}

bool GameSession::StartLevel(int id, std::string& error) {
  if (!_content) {
    error = "the game is not running";
    return false;
  }
  if (id < 0 || id >= LevelCount()) {
    error = "no level with id " + std::to_string(id) + " (the list has " + std::to_string(LevelCount()) + ")";
    return false;
  }
  BaseData* level = _content->LevelData()->GetObjectData(DataTypes::Level);
  if (!level) {
    error = "the level data holds no value called Level";
    return false;
  }
  // The value is the zero-based id while the name shown counts from one: id 4 writes "4" here and
  // "5" below.
  level->parameters.Value = std::to_string(id);
  JsonStaticSaveAndLoad::Unpin(level->fileName);
  // The head-up frame shows the level's own number, as after a debug jump.
  if (BaseData* name = _content->LevelData()->GetObjectData(DataTypes::LevelName)) {
    name->parameters.Value = std::to_string(id + 1);
    JsonStaticSaveAndLoad::Unpin(name->fileName);
  }
  // Saving has to come before the restart: Quit may free the content, and the next start then
  // learns the level from the saves.
  _content->LevelData()->SaveData();
  return Restart(error);
}

LevelOutcome GameSession::Outcome() const {
  // A session that is not running, or has no level manager yet, counts as still playing, so a loop
  // on this outcome needs a limit of its own.
  if (!_engine || !LevelManager::HasInstance()) return LevelOutcome::Playing;
  const LevelManager* levels = LevelManager::Instance();
  if (levels->IsLevelComplete()) return LevelOutcome::Complete;
  if (levels->IsLevelFail()) return LevelOutcome::Failed;
  return LevelOutcome::Playing;
}

void GameSession::Press(eng::Vec2 at) {
  if (_engine) _engine->GetInput().PushPointerDown(at, _pointer);
}
void GameSession::Move(eng::Vec2 at) {
  if (_engine) _engine->GetInput().PushPointerMove(at, _pointer);
}
void GameSession::Release(eng::Vec2 at) {
  if (_engine) _engine->GetInput().PushPointerUp(at, _pointer);
}

void GameSession::Tap(eng::Vec2 at) {
  // The frame between press and release lets the game see the pointer held down before it goes up.
  Press(at);
  Frames(1);
  Release(at);
  Frames(1);
}

void GameSession::Drag(eng::Vec2 from, eng::Vec2 to, float seconds) {
  // Rounds to whole frames, at least one: 0.15 s gives 9 moves, and the press and release frames
  // bring the drag to 11.
  const int steps = std::max(1, static_cast<int>(seconds * 60.f + 0.5f));
  Press(from);
  Frames(1);
  // Starting at 1 makes the last move land on `to` itself, so the release happens where the
  // pointer already is.
  for (int i = 1; i <= steps; ++i) {
    Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  Release(to);
  Frames(1);
}

eng::Vec2 GameSession::CentreOf(eng::RectTransform& element) {
  const auto corners = element.WorldCorners();  // screen pixels
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle even when the element
  // is rotated.
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

std::optional<eng::Vec2> GameSession::ScreenOf(eng::Vec3 world) {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return std::nullopt;
  const eng::Vec3 s = camera->WorldToScreenPoint(world);
  return eng::Vec2{s.x, s.y};
}

LevelSO* GameSession::BuiltLevel() const { return LevelCreateManager::GetLevelSO(); }

}  // namespace mk
