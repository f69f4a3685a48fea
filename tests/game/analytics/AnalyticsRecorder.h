// Keeps every analytics report while installed, for checking what the game sent.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace eng {
inline void PrintTo(const AnalyticsReport& report, std::ostream* out) {
  *out << DumpCompact(report.ToJson());
}
}  // namespace eng

namespace mk::test {

struct AnalyticsRecorder : eng::AnalyticsSink {
  std::vector<eng::AnalyticsReport> reports;
  eng::ScopedAnalyticsSink scope{*this};

  void Report(const eng::AnalyticsReport& report) override { reports.push_back(report); }
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& r : reports) n += r.call == call;
    return n;
  }
};

}  // namespace mk::test
