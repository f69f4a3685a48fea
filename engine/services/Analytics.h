// The analytics service the game reports to: game start, level start,
// complete and fail, and level steps, each with the values the game passes.
// The desktop has no SDK; the installed sink (a JSON-lines file in the data
// folder by default, a recorder in tests) receives the reports.
//   eng::Analytics::Report(eng::AnalyticsReport::LevelStart(7));
#pragma once

#include <optional>
#include <string>

#include "engine/io/Json.h"

namespace eng {

struct AnalyticsReport {
  std::string call;  // "game_start", "level_start", "level_complete", "level_fail" or "level_step"
  std::optional<int> levelNumber;
  std::optional<int> attemptNumber;
  std::optional<int> score;
  std::optional<std::string> levelCollection1;
  std::optional<std::string> levelCollection2;
  std::optional<std::string> missionType;
  std::optional<std::string> missionName;

  // The report as one object: the call, then every value that is set, in declaration order.
  Json ToJson() const;
  bool operator==(const AnalyticsReport&) const = default;
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Report(const AnalyticsReport& report) = 0;
};

class Analytics {
 public:
  // Hands the report to the installed sink; nothing without one.
  static void Report(const AnalyticsReport& report);
  // Makes `sink` the one reports go to (null: none). The caller keeps it alive while installed.
  static void Install(AnalyticsSink* sink);
  static AnalyticsSink* Installed();
};

// Installs a sink for a scope, putting back the one before.
class ScopedAnalyticsSink {
 public:
  explicit ScopedAnalyticsSink(AnalyticsSink& sink) : _before(Analytics::Installed()) {
    Analytics::Install(&sink);
  }
  ~ScopedAnalyticsSink() { Analytics::Install(_before); }
  ScopedAnalyticsSink(const ScopedAnalyticsSink&) = delete;
  ScopedAnalyticsSink& operator=(const ScopedAnalyticsSink&) = delete;

 private:
  AnalyticsSink* _before;
};

}  // namespace eng
