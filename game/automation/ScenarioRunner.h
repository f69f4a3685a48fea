// Plays a scenario on a headless game session and stops at the first check
// that does not hold, naming the step, the check, what was expected and what
// was found.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "game/automation/Scenario.h"

namespace mk {

struct ScenarioResult {
  enum class Status { Passed = 0, Failed = 1, Broken = 2 };
  Status status = Status::Passed;
  std::string message;  // empty when passed
  int ExitCode() const { return static_cast<int>(status); }
};

// Writes the picture of the current frame to `file`; false with the reason (or why it cannot) in `message`.
using ScreenshotTaker = std::function<bool(const std::filesystem::path& file, std::string& message)>;

struct ScenarioRunOptions {
  std::filesystem::path contentDir;
  std::filesystem::path baseDir;  // a relative dataDir or screenshot file is taken from here
  ScreenshotTaker screenshot;     // none: screenshot steps are skipped with a line on `progress`
  std::ostream* progress = nullptr;
  // A scenario may come from a bug report: unless this is set, its data folder and screenshots must stay
  // inside baseDir or the temporary folder, so it cannot write over a real save folder or anything else.
  bool anyPath = false;
  bool echoLog = false;
  // Called once the session has started, before the first step (a window for screenshots opens here).
  std::function<void(GameSession&)> started;
};

ScenarioResult RunScenario(const Scenario& scenario, const ScenarioRunOptions& options);

}  // namespace mk
