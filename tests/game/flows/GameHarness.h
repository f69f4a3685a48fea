// Runs the real game headless for whole-flow tests: a temporary data folder,
// the shipped content, the engine at a fixed 1/60 s step, and the log.
// Restart() is a quit and a new start of the program on the same folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/boot/GameContent.h"

namespace mk {

class LevelSO;

class GameHarness {
 public:
  GameHarness();
  ~GameHarness();

  // Loads the content and opens the game scene directly (the start scene only waits).
  void Start();
  // The app-quit notification (saves), then everything goes as at program exit.
  void Quit();
  void Restart() {
    Quit();
    Start();
  }
  void Frames(int n);
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

  const std::filesystem::path& DataDir() const { return _dataDir; }
  std::filesystem::path SaveFile(const std::string& name) const { return _dataDir / (name + ".json"); }
  GameContent& Content() { return *_content; }
  // The level the game scene built last.
  LevelSO* BuiltLevel() const;
  bool Logged(const std::string& line) const;
  int CountLogged(const std::string& line) const;
  void ClearLog() { _log.Clear(); }

 private:
  std::filesystem::path _dataDir;
  std::unique_ptr<GameContent> _content;
  std::unique_ptr<eng::Engine> _engine;
  eng::LogCapture _log;
};

}  // namespace mk
