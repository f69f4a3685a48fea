// Moving tweens along their timelines: loops, sequences, completion, death.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
// Frame deltas are floats; their sums may land a hair short of the end.
constexpr double kEndSlack = 1e-6;

struct LoopSpot {
  long long loop;
  double frac;  // 0..1 through that loop
};

// Where a play time falls. A time on a loop boundary (within the slack) counts
// as the end of the loop it closes, so that loop's end value is shown exactly.
LoopSpot Locate(double play, double duration, int loops) {
  if (duration <= 0) return {loops > 0 ? loops - 1 : 0, 1.0};
  if (loops == 1 && play > kEndSlack && play < duration - kEndSlack)
    return {0, play / duration};  // usual case
  double q = play / duration;     // never negative
  const auto nearest = static_cast<long long>(q + 0.5);
  if (std::abs(q - static_cast<double>(nearest)) * duration < kEndSlack) q = static_cast<double>(nearest);
  auto loop = static_cast<long long>(q);
  if (loop > 0 && static_cast<double>(loop) == q) --loop;
  if (loops > 0 && loop >= loops) return {loops - 1, 1.0};
  return {loop, std::min(q - static_cast<double>(loop), 1.0)};
}
}  // namespace

double TweenManager::Total(const Record& r) {
  if (r.loops < 0) return std::numeric_limits<double>::infinity();
  return r.delay + r.duration * r.loops;
}

void TweenManager::Invoke(std::function<void()>& fn) {
  if (!fn) return;
  // Called from a local so the callback may replace itself without destroying the running code.
  std::function<void()> running = std::move(fn);
  running();
  if (!fn) fn = std::move(running);
}

bool TweenManager::Goto(Record& r, double to) {
  double total = Total(r);
  to = std::clamp(to, 0.0, total);
  if (to >= total - kEndSlack) to = total;
  const double prev = r.elapsed;
  r.elapsed = to;
  // -1: nothing shown yet (or rewound by a restarting sequence).
  const double prevPlay = prev < 0 || !r.started ? -1.0 : std::max(0.0, prev - r.delay);
  if (to < r.delay - kEndSlack) {
    // Played back to before its start (in a yoyo sequence): show the start value.
    if (r.started && prev > to && !Show(r, prevPlay, 0.0)) DieSilently(r);
    return false;
  }
  const bool wasPlaying = r.playing;
  r.playing = true;
  if (!r.started) {
    if (!Begin(r)) {
      r.playing = wasPlaying;
      DieSilently(r);
      return false;
    }
    r.started = true;
    // Starting may settle the loop count (an empty endless sequence plays once).
    total = Total(r);
    r.elapsed = to = std::min(to, total);
    if (r.alive) Invoke(r.onStart);
  }
  const bool shown = r.alive && Show(r, prevPlay, std::max(0.0, to - r.delay));
  r.playing = wasPlaying;
  if (!r.alive) return false;
  if (!shown) {
    DieSilently(r);
    return false;
  }
  if (r.onUpdate) Invoke(r.onUpdate);
  return r.alive && to >= total;
}

bool TweenManager::Show(Record& r, double prevPlay, double play) {
  if (r.kind == detail::TweenKind::Sequence) {
    ShowSequence(r, prevPlay, play);
    return true;
  }
  const auto [loop, frac] = Locate(play, r.duration, r.loops);
  const bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
  const float t = static_cast<float>(backwards ? 1.0 - frac : frac);
  const float eased = Evaluate(r.ease, t);
  const float progress = r.loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
  return Apply(r, progress, eased);
}

void TweenManager::ShowSequence(Record& r, double prevPlay, double play) {
  const double d = r.duration;
  if (d <= 0) {
    if (prevPlay < 0) MoveItems(r, -1, 0);
    return;
  }
  // Loop index and time within that loop; -1 before the first step.
  const auto split = [&](double p, long long& loop) {
    if (p < 0) {
      loop = 0;
      return -1.0;
    }
    const LoopSpot spot = Locate(p, d, r.loops);
    loop = spot.loop;
    return spot.frac * d;
  };
  long long k0 = 0, k1 = 0;
  const double a = split(prevPlay, k0);
  const double b = split(play, k1);
  if (k1 == k0) {
    SequenceSegment(r, k0, a, b);
  } else if (k1 > k0) {
    SequenceSegment(r, k0, a, d);
    for (long long k = k0 + 1; k <= k1 && r.alive; ++k) SequenceSegment(r, k, -1, k == k1 ? b : d);
  } else {
    SequenceSegment(r, k0, a, 0);
    for (long long k = k0 - 1; k >= k1 && r.alive; --k) SequenceSegment(r, k, d, k == k1 ? b : 0);
  }
}

void TweenManager::SequenceSegment(Record& r, long long loop, double from, double to) {
  const double d = r.duration;
  const bool yoyo = r.loopType == LoopType::Yoyo;
  const bool backwards = yoyo && loop % 2 == 1;
  // Loop time to timeline time; -1 (a fresh loop) rewinds the items unless yoyo carries on.
  const auto map = [&](double x) {
    if (x < 0) {
      if (!yoyo || loop == 0) return -1.0;
      x = 0;
    }
    const double u = backwards ? d - x : x;
    if (r.ease == Ease::Linear) return u;
    return std::clamp(d * static_cast<double>(Evaluate(r.ease, static_cast<float>(u / d))), 0.0, d);
  };
  MoveItems(r, map(from), map(to));
}

void TweenManager::MoveItems(Record& r, double from, double to) {
  if (from < 0)
    for (const auto& item : r.items)
      if (Record* c = Find(item.tween)) c->elapsed = -1;
  const std::uint64_t generation = r.generation;
  const std::size_t count = r.items.size();  // fixed once the sequence plays
  if (to >= from) {
    for (std::size_t i = 0; i < count && r.alive && r.generation == generation; ++i) {
      const detail::SequenceItem item = r.items[i];
      if (item.start > to) break;  // sorted by start
      if (item.callback >= 0) {
        if (from < item.start) Invoke(r.callbacks[static_cast<std::size_t>(item.callback)]);
        continue;
      }
      if (!(from < item.start + item.length)) continue;
      Record* c = Find(item.tween);
      if (!c) continue;
      if (!TargetsAlive(*c)) {
        DieSilently(*c);
        continue;
      }
      const bool wasEnded = c->elapsed >= Total(*c);
      const bool ended = Goto(*c, std::clamp(to - item.start, 0.0, item.length));
      // Nested tweens complete in place and stay, ready for the sequence's next loop.
      if (c->alive && ended && !wasEnded) Invoke(c->onComplete);
      if (c->alive && c->completeRequested) Finish(*c);
    }
  } else {
    for (std::size_t i = count; i-- > 0 && r.alive && r.generation == generation;) {
      const detail::SequenceItem item = r.items[i];
      if (item.callback >= 0 || !(item.start < from) || to >= item.start + item.length) continue;
      Record* c = Find(item.tween);
      if (!c) continue;
      if (!TargetsAlive(*c)) {
        DieSilently(*c);
        continue;
      }
      Goto(*c, std::clamp(to - item.start, 0.0, item.length));
      if (c->alive && c->completeRequested) Finish(*c);
    }
  }
}

void TweenManager::Finish(Record& r) {
  if (!r.alive || r.finishing) return;
  if (r.playing) {
    r.completeRequested = true;  // done once the step under way unwinds
    return;
  }
  if (!TargetsAlive(r)) {
    DieSilently(r);
    return;
  }
  r.finishing = true;
  r.completeRequested = false;
  if (r.loops < 0) {
    // Endless: end at the close of the loop under way.
    const double play = std::max(0.0, r.elapsed - r.delay);
    r.loops = r.duration > 0 ? static_cast<int>(std::floor(play / r.duration)) + 1 : 1;
  }
  Goto(r, Total(r));
  EndCompleted(r);
}

void TweenManager::EndCompleted(Record& r) {
  if (!r.alive) return;
  Bury(r);
  Invoke(r.onComplete);
  Invoke(r.onKill);
}

void TweenManager::KillRecord(Record& r) {
  if (!r.alive) return;
  Bury(r);
  Invoke(r.onKill);
}

void TweenManager::DieSilently(Record& r) {
  if (r.alive) Bury(r);
}

void TweenManager::Bury(Record& r) {
  r.alive = false;
  --_live;
  _dead.push_back(r.index);
  for (const auto& item : r.items)
    if (Record* c = Find(item.tween)) Bury(*c);
}

}  // namespace eng
