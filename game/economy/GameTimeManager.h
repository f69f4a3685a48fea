// Ticks the scene's timed events about once a second (every 1.01 s of real
// time: the events run on the UTC clock, so the play speed does not change
// them), starts the ones content marks to start with the game, and tells
// the log when one ends and how many of its periods have gone since.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "game/data/EventData.h"

namespace mk {

class TimeDataSO;

class GameTimeManager : public eng::SingleInstance<GameTimeManager> {
 public:
  static constexpr float kTickSeconds = 1.01f;

  std::vector<TimeDataSO*> timeData;  // ticked in this order; owned by the content

  void OnEnable() override;
  void OnDisable() override { _ended.clear(); }
  void Start() override;

  // Ticks every event once, now (what the routine does each period).
  void TickAll();
  // The bonus rewards of the events running now (empty without a manager).
  static std::vector<EventData> CurrentLevelCompleteBonus();

 private:
  eng::Routine TickIe();
  void OnEventEnded(TimeDataSO& event);

  std::vector<eng::Subscription> _ended;
};

}  // namespace mk
