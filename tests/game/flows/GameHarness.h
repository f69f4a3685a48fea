// Runs the real game headless for whole-flow tests: the shared game session
// on a per-test data folder, the shipped content, seed 7, a 1/60 s step.
// Restart() is a quit and a new start of the program on the same folder.
// A flow fails when anything made a bare manager: every manager the game
// reads belongs in its scene's manifest.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "game/automation/GameSession.h"

namespace mk {

class LevelSO;

class GameHarness {
 public:
  GameHarness();
  ~GameHarness();

  // Loads the content and opens the game scene directly (the start scene only waits).
  void Start();
  // The app-quit notification (saves), then everything goes as at program exit.
  void Quit() { _session.Quit(); }
  void Restart() {
    Quit();
    Start();
  }
  void Frames(int n) { _session.Frames(n); }
  void Seconds(float s) { _session.Seconds(s); }

  const std::filesystem::path& DataDir() const { return _session.DataDir(); }
  std::filesystem::path SaveFile(const std::string& name) const { return DataDir() / (name + ".json"); }
  GameContent& Content() { return _session.Content(); }
  GameSession& Session() { return _session; }
  // The level the game scene built last.
  LevelSO* BuiltLevel() const { return _session.BuiltLevel(); }
  bool Logged(const std::string& line) const { return _session.Logged(line); }
  int CountLogged(const std::string& line) const { return _session.CountLogged(line); }
  void ClearLog() { _session.ClearLog(); }

 private:
  eng::LogCapture _bareManagers{false};  // never cleared by the test, unlike the session's log
  GameSession _session;
};

}  // namespace mk
