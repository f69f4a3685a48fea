// Owns and advances every tween of one Engine (Engine::Current().Tweens()).
// Tweens live in a pool of records reused without allocating; the Tween and
// Sequence handles are the game's way in. See Tween.h for the timing rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/StablePool.h"
#include "engine/tween/TweenRecord.h"

namespace eng {

class TweenManager {
 public:
  using Record = detail::TweenRecord;

  TweenManager() = default;
  ~TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Current();
  static bool HasCurrent();

  // One tween phase; called by Engine::Tick.
  void Advance(float scaledDelta, float unscaledDelta);
  // Live tweens, nested ones included.
  std::size_t Count() const { return _live; }

  // By target (see Tween.h). Each returns how many tweens it touched.
  int Kill(ObjectId target, bool complete);
  // Pauses or resumes every top-level tween of the target; returns how many changed.
  int SetPaused(ObjectId target, bool paused);
  bool IsTweening(ObjectId target, bool playingOnly) const;
  int KillAll(bool complete);

  // For the handles and factories.
  TweenId Create(detail::TweenKind kind, float duration);
  Record* Find(TweenId id);  // the live record, or null
  const Record* Find(TweenId id) const;
  void Kill(TweenId id, bool complete);
  bool IsPlaying(TweenId id) const;
  enum class Place { Append, Join, Insert, Prepend };
  // Puts `child` on `sequence`'s timeline (`at` seconds is for Insert).
  void Adopt(TweenId sequence, TweenId child, Place place, double at = 0);
  // A callback at `at` seconds; negative: at the current end.
  void AddCallback(TweenId sequence, double at, std::function<void()> fn);
  void AddInterval(TweenId sequence, double seconds, bool prepend);

 private:
  // Playback (TweenPlayback.cpp).
  // Moves `r` to `to` seconds into its run and shows it there; true once at its end.
  bool Goto(Record& r, double to);
  bool Show(Record& r, double prevPlay, double play);
  void ShowSequence(Record& r, double prevPlay, double play);
  void SequenceSegment(Record& r, long long loop, double from, double to);
  void MoveItems(Record& r, double from, double to);
  void Finish(Record& r);
  void EndCompleted(Record& r);
  void KillRecord(Record& r);
  // Finish when `complete`, else kill.
  void Settle(Record& r, bool complete);
  void DieSilently(Record& r);
  void Bury(Record& r);
  static void Invoke(std::function<void()>& fn);
  static double Total(const Record& r);
  // Values (TweenValues.cpp): reads start values; writes the value at `progress`.
  static bool Begin(Record& r);
  static bool Apply(Record& r, float progress, float eased);
  static bool TargetsAlive(const Record& r);
  Record* Sequence(TweenId id, const char* what);
  void Sweep();

  StablePool<Record> _pool;  // records keep their address while callbacks add more
  std::vector<std::uint32_t> _free;
  std::vector<std::uint32_t> _active;  // top-level tweens, oldest first
  std::vector<std::uint32_t> _dead;    // killed, freed after the phase
  std::size_t _live = 0;
  int _advancing = 0;
  bool _activeStale = false;
};

}  // namespace eng
