// Plays levels with the bot many times and sums the runs up per level: win
// rate, moves and game time (mean and spread), and how the runs ended. The
// same seed gives the same report.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/Json.h"
#include "game/automation/LevelBot.h"

namespace mk {

struct SimulationOptions {
  std::filesystem::path contentDir;
  std::vector<int> levels;              // ids; with no names either, every level
  std::vector<std::string> levelNames;  // by name as scenarios name them, or an id in digits
  int runs = 10;
  std::uint64_t seed = 0;
  BotLimits limits;
  bool echoLog = false;
  // Processes playing runs side by side; the report is the same for any count.
  int jobs = 1;
  // Where each run's saves live (GameSession's saveFiles); in memory when unset.
  std::function<std::unique_ptr<eng::FileSystem>()> saveFiles = nullptr;
};

struct Spread {
  double mean = 0, stddev = 0, min = 0, max = 0;
  static Spread Of(const std::vector<double>& values);
};

struct LevelReport {
  int id = 0;
  std::string name;
  int runs = 0, wins = 0;
  Spread moves, gameSeconds;
  bool defense = false;                // a tower-defence level: the two below are filled
  Spread wavesReached, baseHealth;     // the wave each run reached (1 = the first), the base's health left
  std::map<std::string, int> endings;  // "won", "out of moves", ...
};

struct SimulationReport {
  std::vector<LevelReport> levels;
  double gameSeconds = 0;  // all runs together
  // What failed to save, in every process that played runs ("" when every save worked): the
  // runs still count, but the command exits as a failed save.
  std::string saveFailures;
};

// Nothing but an empty report, with the reason in `error`, when the game cannot start or an id is unknown.
SimulationReport Simulate(const SimulationOptions& options, std::string& error);
eng::Json ReportJson(const SimulationReport& report);
std::string ReportText(const SimulationReport& report);

}  // namespace mk
