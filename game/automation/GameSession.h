// The real game, headless: content loaded into a data folder, the engine at a
// fixed 1/60 s step, pointer events pushed at screen points, and the state read
// back. Tests, scenario scripts, the level bot and replays all drive it.
// Restart() is a quit and a new start of the program on the same folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/io/FileSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameContent.h"

namespace mk {

class LevelSO;

inline constexpr float kSessionStep = 1.f / 60.f;

struct SessionOptions {
  std::filesystem::path contentDir;
  // Saves go here; a fresh temporary folder (removed at the end) when unset.
  std::optional<std::filesystem::path> dataDir;
  // With no dataDir: saves go to a file system made by this at every new install (the session's
  // start and each Wipe) instead of a folder on disk, as simulations keep them in memory.
  std::function<std::unique_ptr<eng::FileSystem>()> saveFiles = nullptr;
  std::uint64_t seed = 7;
  int screenWidth = 540;
  int screenHeight = 960;
  // Boot through the loading scene as the program does, instead of opening the game scene directly.
  bool throughStartScene = false;
  // Log lines also reach stderr (they are always captured).
  bool echoLog = false;
  // Starts after the first boot from the content already in memory (GameContent::Reboot)
  // instead of reading the folder again: for tools that start the game many times.
  bool keepContent = false;
};

// For SessionOptions::saveFiles: each new install on an empty file system in memory.
std::unique_ptr<eng::FileSystem> NewMemorySaves();

enum class LevelOutcome { Playing, Complete, Failed };
const char* LevelOutcomeName(LevelOutcome outcome);

class GameSession {
 public:
  explicit GameSession(SessionOptions options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Loads the content and opens the game scene; false with the reason in `error`.
  bool Start(std::string& error);
  // The app-quit notification (saves), then everything goes as at program exit.
  void Quit();
  bool Restart(std::string& error);
  bool Running() const { return _engine != nullptr; }

  // Runs frames of the fixed step; Tick runs one frame of any length.
  void Frames(int n);
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
  void Tick(float delta);
  // Called around every frame, before with its delta (recorders listen here).
  std::function<void(float)> beforeFrame;
  std::function<void()> afterFrame;

  // Writes the progression value so the next start builds level `id`, then restarts.
  bool StartLevel(int id, std::string& error);
  // The id of the level called `name` in the level list, or -1.
  int LevelId(const std::string& name) const;
  int LevelCount() const;
  LevelOutcome Outcome() const;

  // What drives the pointer events below: a finger unless told otherwise.
  void SetPointer(eng::PointerSource source) { _pointer = source; }
  // Pointer events for the next frame, in screen pixels (origin bottom-left).
  void Press(eng::Vec2 at);
  void Move(eng::Vec2 at);
  void Release(eng::Vec2 at);
  // Press, a frame, release, a frame.
  void Tap(eng::Vec2 at);
  // Press at `from`, move in a straight line over `seconds` (at least a frame), release at `to`.
  void Drag(eng::Vec2 from, eng::Vec2 to, float seconds);
  // The screen point of a world point through the main camera; nothing without one.
  static std::optional<eng::Vec2> ScreenOf(eng::Vec3 world);
  // The middle of a screen element, where a finger presses it.
  static eng::Vec2 CentreOf(eng::RectTransform& element);

  const SessionOptions& Options() const { return _options; }
  // The seed the next Start uses.
  void SetSeed(std::uint64_t seed) { _options.seed = seed; }
  // Quits and deletes every save, as on a new install.
  void Wipe();
  // The folder of the saves, on the session's file system.
  const std::filesystem::path& DataDir() const { return _dataDir; }
  // Plants a save file before the game starts, through the session's file system.
  eng::Result<void> PutSave(const std::string& name, std::string_view text);
  GameContent& Content() { return *_content; }
  bool HasContent() const { return _content != nullptr; }
  eng::Engine& GetEngine() { return *_engine; }
  // The level the game scene built last.
  LevelSO* BuiltLevel() const;
  const eng::LogCapture& Log() const { return _log; }
  bool Logged(const std::string& line) const { return _log.Contains(line); }
  int CountLogged(const std::string& line) const { return _log.Count(line); }
  void ClearLog() { _log.Clear(); }

 private:
  // A new install's file system from the options, behind the data folder.
  void NewSaveFiles();

  SessionOptions _options;
  std::filesystem::path _dataDir;
  bool _ownsDataDir = false;
  std::unique_ptr<eng::FileSystem> _saveFiles;    // when the options make one
  std::optional<eng::ScopedFileSystem> _onSaves;  // puts _saveFiles behind the data folder
  std::unique_ptr<GameContent> _content;
  std::unique_ptr<eng::Engine> _engine;
  eng::LogCapture _log;
  eng::PointerSource _pointer = eng::PointerSource::Touch;
};

}  // namespace mk
