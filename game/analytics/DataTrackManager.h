// Turns the game's level and wave events into analytics reports, and reports
// the game's start once per run of the program. Nothing is reported while
// the player's "analytics" setting is off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/Analytics.h"

namespace mk {

class BaseData;

class DataTrackManager : public eng::Component {
 public:
  BaseData* analyticsSetting = nullptr;  // the "Analytics" switch; reports go out when null

  // The reports for each event, with the values the analytics service is given.
  static eng::AnalyticsReport GameStartReport();
  static eng::AnalyticsReport LevelStartReport(int levelId);
  static eng::AnalyticsReport LevelCompleteReport(int levelId);
  static eng::AnalyticsReport LevelFailReport(int levelId);
  static eng::AnalyticsReport WaveStartReport(int levelId, int waveId);
  static eng::AnalyticsReport WaveCompleteReport(int levelId, int waveId);

  // Reports the game's start (the first game scene of a run only), before the level's own start.
  void Awake() override;
  // Subscribes to the five level events, for the component's whole life.
  void OnEnable() override;

  bool ReportsEnabled() const;

 private:
  void Send(const eng::AnalyticsReport& report) const;

  eng::Subscription _start, _complete, _fail, _waveStart, _waveComplete;
};

}  // namespace mk
