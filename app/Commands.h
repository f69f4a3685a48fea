// The headless tool commands: `script`, `simulate` and `replay`. Each returns
// the program's exit status and writes its report to `out`, problems to `err`.
#pragma once

#include <filesystem>
#include <ostream>

#include "app/Options.h"
#include "game/automation/ScenarioRunner.h"

namespace mk {

// The status a run ends with when a save failed during it (its summary goes to `err`).
inline constexpr int kSaveFailedExit = 3;
int SaveFailureStatus(int status, std::ostream& err);

// 0 when every check holds, 1 at the first that fails, 2 for a malformed file, 3 when a save failed.
int RunScriptCommand(const Options& o, const std::filesystem::path& content,
                     const ScreenshotTaker& screenshot, std::ostream& out, std::ostream& err);
// 0 with the report; 2 for an unknown level; 3 when a save failed.
int RunSimulateCommand(const Options& o, const std::filesystem::path& content, std::ostream& out,
                       std::ostream& err);
// 0 when the final state is the recorded one (or none was recorded), 1 when it differs,
// 2 for a malformed file or other content.
int RunReplayCommand(const Options& o, const std::filesystem::path& content, std::ostream& out,
                     std::ostream& err);

}  // namespace mk
