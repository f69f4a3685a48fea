/*
 * Keeps one process-wide sink pointer, not owned here, and forwards each report to it; with none
 * installed the report is dropped.
 */
#include "engine/services/Analytics.h"

namespace eng {
namespace {
AnalyticsSink* s_sink = nullptr;
}

Json AnalyticsReport::ToJson() const {
  Json json = Json::object();
  json["call"] = call;
  // Tests whether the optional is set, not its value, so a score of 0 or an empty string is still
  // written.
  auto put = [&json](const char* key, const auto& value) {
    if (value) json[key] = *value;
  };
  put("levelNumber", levelNumber);
  put("attemptNumber", attemptNumber);
  put("score", score);
  put("levelCollection1", levelCollection1);
  put("levelCollection2", levelCollection2);
  put("missionType", missionType);
  put("missionName", missionName);
  return json;
}

void Analytics::Report(const AnalyticsReport& report) {
  if (s_sink) s_sink->Report(report);
}

void Analytics::Install(AnalyticsSink* sink) { s_sink = sink; }

AnalyticsSink* Analytics::Installed() { return s_sink; }

}  // namespace eng
