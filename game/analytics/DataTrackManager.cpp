/*
 * Builds one analytics report per level or wave event and hands it to eng::Analytics. OnEnable
 * ties each event to a static builder, and the result goes through Send, which asks ReportsEnabled
 * at that moment, so a changed setting counts from the next report on. The game start comes from
 * Awake instead, guarded by a generation number that is kept outside the component because the
 * component is built again with each scene.
 */
#include "game/analytics/DataTrackManager.h"

#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/level/LevelEvents.h"

namespace mk {
namespace {

constexpr const char* kLevel = "Level";

// The content generation whose run has reported its start.
int s_startReportedFor = 0;

// Mission type and name are both the fixed word "Level" here, so only levelNumber tells one level
// from another.
eng::AnalyticsReport LevelReport(const char* call, int levelId) {
  eng::AnalyticsReport r;
  r.call = call;
  r.levelNumber = levelId;
  r.missionType = kLevel;
  r.missionName = kLevel;
  return r;
}

// The wave number travels in the score field.
eng::AnalyticsReport WaveStep(int levelId, int waveId, const char* type, const char* name) {
  eng::AnalyticsReport r;
  r.call = "level_step";
  r.levelNumber = levelId;
  r.score = waveId;
  // For level 3, wave 2, a wave start gets the collections "level_3" and "level_3_2" and the
  // mission name "start_wave_3_2".
  r.levelCollection1 = "level_" + std::to_string(levelId);
  r.levelCollection2 = "level_" + std::to_string(levelId) + "_" + std::to_string(waveId);
  r.missionType = type;
  r.missionName = std::string(name) + std::to_string(levelId) + "_" + std::to_string(waveId);
  return r;
}

}  // namespace

eng::AnalyticsReport DataTrackManager::GameStartReport() {
  eng::AnalyticsReport r;
  r.call = "game_start";
  return r;
}

eng::AnalyticsReport DataTrackManager::LevelStartReport(int levelId) {
  return LevelReport("level_start", levelId);
}

eng::AnalyticsReport DataTrackManager::LevelCompleteReport(int levelId) {
  eng::AnalyticsReport r = LevelReport("level_complete", levelId);
  r.attemptNumber = 0;
  return r;
}

eng::AnalyticsReport DataTrackManager::LevelFailReport(int levelId) {
  return LevelReport("level_fail", levelId);
}

eng::AnalyticsReport DataTrackManager::WaveStartReport(int levelId, int waveId) {
  return WaveStep(levelId, waveId, "wave_start", "start_wave_");
}

eng::AnalyticsReport DataTrackManager::WaveCompleteReport(int levelId, int waveId) {
  return WaveStep(levelId, waveId, "wave_complete", "clear_wave_");
}

void DataTrackManager::Awake() {
  // The game scene is built again for every level; the game started only once.
  if (s_startReportedFor == GameContent::Generation()) return;
  // Recorded before sending and whether or not reports are enabled, so switching the setting on
  // later in the same run does not produce a late game start.
  s_startReportedFor = GameContent::Generation();
  Send(GameStartReport());
}

void DataTrackManager::OnEnable() {
  // The five subscriptions are made together below, so testing the first one answers for all of
  // them. Without this return a second enabling would subscribe again.
  if (_start.Active()) return;  // kept from the first enabling
  _start = LevelEvents::LevelStart.Subscribe([this](int level) { Send(LevelStartReport(level)); });
  _complete = LevelEvents::LevelComplete.Subscribe([this](int level) { Send(LevelCompleteReport(level)); });
  _fail = LevelEvents::LevelFail.Subscribe([this](int level) { Send(LevelFailReport(level)); });
  _waveStart =
      LevelEvents::WaveStart.Subscribe([this](int level, int wave) { Send(WaveStartReport(level, wave)); });
  _waveComplete = LevelEvents::WaveComplete.Subscribe(
      [this](int level, int wave) { Send(WaveCompleteReport(level, wave)); });
}

bool DataTrackManager::ReportsEnabled() const {
  return !analyticsSetting || MathFormulas::GetBoolFromString(analyticsSetting->parameters.Value);
}

void DataTrackManager::Send(const eng::AnalyticsReport& report) const {
  if (ReportsEnabled()) eng::Analytics::Report(report);
}

}  // namespace mk
