// Board-wide notices of the level's start, completion and failure and of each
// wave's start and end (the analytics reporter listens). Subscribe keeps the
// handler while the returned Subscription lives; Reset() on it unsubscribes.
//   _sub = LevelEvents::LevelComplete.Subscribe([](int levelId) { ... });
#pragma once

#include "engine/core/Event.h"

namespace mk {

struct LevelEvents {
  static inline eng::Event<int> LevelStart;         // level id
  static inline eng::Event<int> LevelComplete;      // level id
  static inline eng::Event<int> LevelFail;          // level id
  static inline eng::Event<int, int> WaveStart;     // level id, wave id
  static inline eng::Event<int, int> WaveComplete;  // level id, wave id

  // Each calls the subscribers, first-subscribed first; none is fine.
  static void OnLevelStart(int levelId);
  static void OnLevelComplete(int levelId);
  static void OnLevelFail(int levelId);
  static void OnWaveStart(int levelId, int waveId);
  static void OnWaveComplete(int levelId, int waveId);
};

}  // namespace mk
