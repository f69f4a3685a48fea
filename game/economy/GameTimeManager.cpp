/*
 * Runs the content's timed events: OnEnable subscribes to their ends, Start activates the marked
 * ones and launches the tick routine, and each tick lets the events update themselves. The bonus
 * query reads the same list through the instance.
 */
#include "game/economy/GameTimeManager.h"

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "game/economy/TimeDataSO.h"

namespace mk {

void GameTimeManager::OnEnable() {
  // Drops old subscriptions first, so enabling again cannot report one end twice.
  _ended.clear();
  for (TimeDataSO* event : timeData)
    if (event) _ended.push_back(event->EventComplete.Subscribe([this](TimeDataSO& e) { OnEventEnded(e); }));
}

void GameTimeManager::Start() {
  for (TimeDataSO* event : timeData)
    if (event && event->activateOnStart && !event->CheckIsActive()) event->Activate();
  StartRoutine(TickIe());
}

void GameTimeManager::TickAll() {
  for (TimeDataSO* event : timeData)
    if (event) event->TimeUpdateControl();
}

eng::Routine GameTimeManager::TickIe() {
  for (;;) {
    // Ticks before the first wait, so the events are brought up to date as soon as the routine
    // starts.
    TickAll();
    co_await eng::WaitRealtime(kTickSeconds);
  }
}

void GameTimeManager::OnEventEnded(TimeDataSO& event) {
  const int periods = event.HowManyTimeEventCompleteWhenGameClose();
  eng::Log::Info("Timed event " + event.Name() +
                 " ended; periods gone since its end: " + std::to_string(periods));
}

std::vector<EventData> GameTimeManager::CurrentLevelCompleteBonus() {
  std::vector<EventData> bonus;
  if (!HasInstance()) return bonus;
  for (TimeDataSO* event : Instance()->timeData)
    if (event && event->PaysBonus())
      bonus.insert(bonus.end(), event->levelCompleteBonus.begin(), event->levelCompleteBonus.end());
  return bonus;
}

}  // namespace mk
