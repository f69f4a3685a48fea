/*
 * Runs a scenario, a batch of simulated levels or a recorded session without a window, and turns
 * the outcome into an exit status. Each command first loads its input or fills an options struct,
 * hands it to the automation code, and returns 2 before writing to `out` if that step reports an
 * error. Save failures come from SaveHealth after a script, and from the report itself after a
 * simulation.
 */
#include "app/Commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "engine/io/Json.h"
#include "game/automation/Replay.h"
#include "game/automation/SideBySide.h"
#include "game/automation/Simulation.h"
#include "game/data/SaveHealth.h"

namespace mk {

// An earlier failure keeps its own status. With a failed save, 0 becomes 3, while 1 stays 1 and
// the summary is still printed.
int SaveFailureStatus(int status, std::ostream& err) {
  const std::string failed = SaveHealth::Summary();
  if (failed.empty()) return status;
  err << "mergekeep: " << failed << "\n";
  return status == 0 ? kSaveFailedExit : status;
}

int RunScriptCommand(const Options& o, const std::filesystem::path& content,
                     const ScreenshotTaker& screenshot, std::ostream& out, std::ostream& err) {
  const auto scenario = LoadScenario(o.file);
  if (!scenario) {
    err << "mergekeep: " << scenario.Error() << "\n";
    return 2;
  }
  ScenarioRunOptions run;
  run.contentDir = content;
  // The path is made absolute first because the parent of a bare name such as `a.json` is empty.
  run.baseDir = std::filesystem::absolute(o.file).parent_path();
  run.screenshot = screenshot;
  run.progress = &err;
  run.echoLog = o.verbose;
  run.anyPath = o.anyPath;
  const ScenarioResult result = RunScenario(scenario.Value(), run);
  const std::string name = scenario.Value().name.empty() ? o.file : scenario.Value().name;
  if (result.status == ScenarioResult::Status::Passed) {
    out << "scenario passed: " << name << " (" << scenario.Value().steps.size() << " steps)\n";
  } else {
    err << "mergekeep: " << o.file << ": " << result.message << "\n";
  }
  return SaveFailureStatus(result.ExitCode(), err);
}

int RunSimulateCommand(const Options& o, const std::filesystem::path& content, std::ostream& out,
                       std::ostream& err) {
  SimulationOptions sim;
  sim.contentDir = content;
  if (o.level) sim.levelNames = {*o.level};
  sim.runs = o.runs;
  sim.seed = o.seed;
  sim.limits.moveCap = o.moveCap;
  // The parser refuses `--jobs 0`, so 0 here means the flag was not given.
  sim.jobs = o.jobs > 0 ? o.jobs : AvailableCores();
  sim.echoLog = o.verbose;
  const auto began = std::chrono::steady_clock::now();
  std::string error;
  const SimulationReport report = Simulate(sim, error);
  if (!error.empty()) {
    err << "mergekeep: " << error << "\n";
    return 2;
  }
  // Taken before the report is printed, so slow output does not count as simulation time.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // Flushed so that the report is out before the timing line goes to `err`. Keeping the timing off
  // `out` leaves the report free of figures that vary from run to run.
  out << (o.json ? eng::DumpPretty(ReportJson(report)) : ReportText(report)) << std::flush;
  char line[160];
  // 120 s of game time in 2 s prints 60x; a wall time of zero prints 0x instead of dividing by it.
  std::snprintf(line, sizeof line, "simulated %.1f s of game time in %.2f s: %.0fx real time\n",
                report.gameSeconds, wall, wall > 0 ? report.gameSeconds / wall : 0.0);
  err << line;
  if (!report.saveFailures.empty()) {
    err << "mergekeep: " << report.saveFailures << "\n";
    return kSaveFailedExit;
  }
  return 0;
}

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The state texts list facts in a fixed order, so a line-by-line walk finds what changed.
void WriteLineDifference(const std::string& before, const std::string& after, std::ostream& out) {
  // Lines are matched by content, not position. Going from "a, b" to "a, c" writes "- b" and then
  // "+ c", and a line that merely moved writes nothing.
  const std::vector<std::string> a = Lines(before), b = Lines(after);
  for (const std::string& line : a)
    if (std::find(b.begin(), b.end(), line) == b.end()) out << "- " << line << "\n";
  for (const std::string& line : b)
    if (std::find(a.begin(), a.end(), line) == a.end()) out << "+ " << line << "\n";
}

}  // namespace

int RunReplayCommand(const Options& o, const std::filesystem::path& content, std::ostream& out,
                     std::ostream& err) {
  const auto replay = LoadReplay(o.file);
  if (!replay) {
    err << "mergekeep: " << replay.Error() << "\n";
    return 2;
  }
  const auto played = PlayReplay(replay.Value(), content, o.verbose);
  if (!played) {
    err << "mergekeep: " << o.file << ": " << played.Error() << "\n";
    return 2;
  }
  out << "final state " << played.Value().stateHash << " after " << replay.Value().deltas.size()
      << " frames\n";
  const std::string& recorded = replay.Value().finalStateHash;
  // A recording without a hash has nothing to compare with, so playing it through counts as
  // success.
  if (recorded.empty() || recorded == played.Value().stateHash) return 0;
  err << "mergekeep: " << o.file << ": the recording ended in state " << recorded << ", the replay in "
      << played.Value().stateHash << "\n";
  const std::string& was = replay.Value().finalStateText;
  // A recording may hold the hash without the text; then the replay's whole state is printed, as
  // there is nothing to compare line by line.
  if (was.empty()) {
    err << "the replay's final state:\n" << played.Value().stateText;
  } else {
    err << "where they differ (- recorded, + replayed):\n";
    WriteLineDifference(was, played.Value().stateText, err);
  }
  return 1;
}

}  // namespace mk
