/*
 * Owns the tween records and steps them each frame. Records live in pool slots named by index and
 * generation; `_active` lists the slots to step and `_free` those to reuse. Create fills a slot,
 * Advance moves each top-level record, and Sweep recycles dead slots once no Advance is running,
 * so callbacks may create or kill tweens in mid-loop. Sequences are built up by Adopt, AddCallback
 * and AddInterval before their first step, and from then on their children are skipped by Advance.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// Shared by every manager, so a handle kept from an older Engine never names a new tween.
std::uint64_t g_lastGeneration = 0;

// Punch and shake curves already shape their own motion, and a sequence must pass time to its
// children evenly, so these stay linear.
Ease DefaultEase(detail::TweenKind kind) {
  using K = detail::TweenKind;
  switch (kind) {
    case K::PunchPosition:
    case K::PunchScale:
    case K::PunchRotation:
    case K::ShakePosition:
    case K::ShakeScale:
    case K::ShakeRotation:
    case K::Sequence:
      return Ease::Linear;
    default:
      return Ease::OutQuad;
  }
}
}  // namespace

TweenManager& TweenManager::Current() { return Engine::Current().Tweens(); }
bool TweenManager::HasCurrent() { return Engine::HasCurrent(); }

TweenId TweenManager::Create(detail::TweenKind kind, float duration) {
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = _pool.Grow();
  }
  Record& r = _pool[index];
  // Keep the vectors' storage: a reused slot then allocates nothing.
  auto keys = std::move(r.shakeKeys);
  // All three vectors must be moved out before the reset below, which would otherwise drop their
  // storage.
  auto items = std::move(r.items);
  auto callbacks = std::move(r.callbacks);
  r = Record{};
  r.shakeKeys = std::move(keys);
  r.items = std::move(items);
  r.callbacks = std::move(callbacks);
  r.index = index;
  // Incrementing first means generation 0 is never handed out, which lets it stand for "no tween".
  r.generation = ++g_lastGeneration;
  r.alive = true;
  r.kind = kind;
  r.ease = DefaultEase(kind);
  r.duration = std::max(0.f, duration);
  ++_live;
  // Every new tween starts out as top-level; one adopted by a sequence later is filtered out of
  // this list by Sweep.
  _active.push_back(index);
  return {index, r.generation};
}

TweenManager::Record* TweenManager::Find(TweenId id) {
  if (id.generation == 0 || id.index >= _pool.size()) return nullptr;
  Record& r = _pool[id.index];
  // The generation test catches a handle whose slot has since been reused by another tween.
  return r.alive && r.generation == id.generation ? &r : nullptr;
}

const TweenManager::Record* TweenManager::Find(TweenId id) const {
  return const_cast<TweenManager*>(this)->Find(id);
}

// A nested tween plays only if it and every sequence above it are unpaused, so this climbs the
// parents and stops at the first paused one.
bool TweenManager::IsPlaying(TweenId id) const {
  const Record* r = Find(id);
  while (r && !r->paused && r->nested) r = &_pool[r->parent];
  return r && !r->paused;
}

void TweenManager::Advance(float scaledDelta, float unscaledDelta) {
  ++_advancing;
  // Tweens made by callbacks during this loop sit past `count`: they wait for the next phase.
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    // This reference is used again after callbacks have run, so the pool must not move its records
    // when it grows.
    Record& r = _pool[_active[i]];
    if (!r.alive || r.nested) continue;
    // Checked before the pause test, so a paused tween also dies with its target.
    if (!TargetsAlive(r)) {
      DieSilently(r);
      continue;
    }
    if (r.paused) continue;
    const double delta = r.unscaled ? unscaledDelta : scaledDelta;
    // A zero time scale stops here, leaving scaled tweens untouched and their hooks unrun.
    if (!(delta > 0.0)) continue;
    // `elapsed` is negative until the first step; clamping it to 0 makes that step count the full
    // delta.
    const bool ended = Goto(r, std::max(r.elapsed, 0.0) + delta);
    // A callback inside Goto may have killed this tween, and then there is nothing left to end.
    if (!r.alive) continue;
    if (ended)
      EndCompleted(r);
    else if (r.completeRequested)
      Finish(r);
  }
  --_advancing;
  // A callback can lead to a nested Advance; only the outermost one may sweep, or the outer loop's
  // indices into `_active` would shift.
  if (_advancing == 0) Sweep();
}

void TweenManager::Sweep() {
  if (_activeStale || !_dead.empty()) {
    // Dead slots must leave `_active` before they are freed below, or a reused slot would be
    // listed twice and stepped twice a frame.
    std::erase_if(_active, [this](std::uint32_t i) { return !_pool[i].alive || _pool[i].nested; });
    _activeStale = false;
  }
  for (const std::uint32_t index : _dead) {
    Record& r = _pool[index];
    // Drop what the callbacks captured now, not when the slot is next used.
    r.getFloat = nullptr;
    r.setFloat = nullptr;
    r.getColor = nullptr;
    r.setColor = nullptr;
    r.onStart = r.onUpdate = r.onComplete = r.onKill = nullptr;
    r.callbacks.clear();
    r.items.clear();
    // Clearing the generation makes old ids fail to match even before the slot is reused.
    r.generation = 0;
    _free.push_back(index);
  }
  _dead.clear();
}

void TweenManager::Kill(TweenId id, bool complete) {
  if (Record* r = Find(id)) Settle(*r, complete);
}

void TweenManager::Settle(Record& r, bool complete) {
  if (complete)
    Finish(r);
  else
    KillRecord(r);
}

int TweenManager::Kill(ObjectId target, bool complete) {
  // Without this, an id that names nobody could match the tweens that have no target.
  if (target.generation == 0) return 0;
  int touched = 0;
  // Callbacks may add records; those are not this call's business.
  const std::size_t count = _pool.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record& r = _pool[i];
    // Skipping records already finishing keeps a Kill made from a tween's own callback from
    // settling it twice. Nested tweens are included here, unlike in SetPaused.
    if (!r.alive || r.finishing || r.target != target) continue;
    ++touched;
    Settle(r, complete);
  }
  return touched;
}

int TweenManager::SetPaused(ObjectId target, bool paused) {
  if (target.generation == 0) return 0;
  int touched = 0;
  for (std::size_t i = 0; i < _pool.size(); ++i)
    if (Record& r = _pool[i]; r.alive && !r.nested && r.target == target && r.paused != paused) {
      r.paused = paused;
      ++touched;
    }
  return touched;
}

bool TweenManager::IsTweening(ObjectId target, bool playingOnly) const {
  if (target.generation == 0) return false;
  for (std::size_t i = 0; i < _pool.size(); ++i)
    if (const Record& r = _pool[i];
        r.alive && r.target == target && (!playingOnly || IsPlaying({r.index, r.generation})))
      return true;
  return false;
}

int TweenManager::KillAll(bool complete) {
  int touched = 0;
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record& r = _pool[_active[i]];
    // Nested tweens are neither counted nor settled directly here; the call acts on their
    // top-level sequence.
    if (!r.alive || r.nested || r.finishing) continue;
    ++touched;
    Settle(r, complete);
  }
  return touched;
}

// Gatekeeper for the building calls: returns the record only if it may still be changed. `what`
// names the attempted action in the warning.
TweenManager::Record* TweenManager::Sequence(TweenId id, const char* what) {
  Record* s = Find(id);
  if (!s) return nullptr;  // a dead handle does nothing
  const auto refuse = [what](const char* why) {
    Log::Warning(std::string("Sequence: ") + what + " ignored: " + why);
    return nullptr;
  };
  if (s->kind != detail::TweenKind::Sequence) return refuse("not a sequence");
  if (s->elapsed >= 0) return refuse("it is already playing; build a sequence in the frame you create it");
  // The outer sequence took this one's length when it was nested, so growing it now would overrun
  // its place.
  if (s->nested) return refuse("it is inside another sequence; fill it before nesting it");
  return s;
}

void TweenManager::Adopt(TweenId sequence, TweenId child, Place place, double at) {
  Record* s = Sequence(sequence, "adding a tween");
  if (!s) return;
  Record* c = Find(child);
  const char* why = !c          ? "the tween is no longer active"
                    : c == s    ? "a sequence cannot hold itself"
                    : c->nested ? "the tween is already in a sequence"
                    : c->elapsed >= 0.0
                        ? "the tween is already playing; add tweens in the frame you make them"
                        : nullptr;
  if (why) {
    Log::Warning(std::string("Sequence: adding a tween ignored: ") + why);
    return;
  }
  // An endless child has no length to place on the timeline, and -1 loops would make the sum below
  // negative.
  if (c->loops < 0) {
    Log::Warning("Sequence: a tween with endless loops plays once inside a sequence");
    c->loops = 1;
  }
  // For example, a delay of 0.5 and two loops of 1 s give 2.5. Appended to a 2 s sequence, the
  // tween starts at 2 and the sequence grows to 4.5.
  const double length = c->delay + c->duration * c->loops;
  double start = 0;
  switch (place) {
    case Place::Append:
      start = s->duration;
      break;
    case Place::Join:
      start = s->lastStart;
      break;
    case Place::Insert:
      start = std::max(0.0, at);
      break;
    case Place::Prepend:
      // Everything already placed moves later to make room, and the new tween takes start 0.
      for (auto& item : s->items) item.start += length;
      break;
  }
  // A joined or inserted tween lengthens the sequence only if it runs past the end: 0.5 s inserted
  // at 1 in a 4 s sequence leaves it at 4.
  s->duration = place == Place::Prepend ? s->duration + length : std::max(s->duration, start + length);
  s->lastStart = start;
  s->items.push_back({start, length, child, -1});
  c->nested = true;
  // Pause and Play are refused on nested tweens, so a pause left set here could not be lifted
  // through the handle.
  c->paused = false;
  c->parent = s->index;
  _activeStale = true;
}

void TweenManager::AddCallback(TweenId sequence, double at, std::function<void()> fn) {
  Record* s = Sequence(sequence, "adding a callback");
  if (!s) return;
  // A negative time means the current end. A time past the end stretches the sequence to reach it.
  const double start = at < 0 ? s->duration : at;
  s->duration = std::max(s->duration, start);
  // The item stores the callback's index, so it must read the size before the push below.
  // `lastStart` is left alone, so a later Join still lines up with the last tween.
  s->items.push_back({start, 0.0, TweenId{}, static_cast<int>(s->callbacks.size())});
  s->callbacks.push_back(std::move(fn));
}

void TweenManager::AddInterval(TweenId sequence, double seconds, bool prepend) {
  Record* s = Sequence(sequence, "adding an interval");
  if (!s) return;
  // The negated test turns away NaN as well as negatives.
  if (!(seconds >= 0)) {
    Log::Warning("Sequence: a negative interval is ignored");
    return;
  }
  if (prepend) {
    for (auto& item : s->items) item.start += seconds;
    // Shifted along with the items, so that Join still meets the tween it followed.
    s->lastStart += seconds;
  }
  // An appended interval is not an item, only extra length that the next Append starts after.
  s->duration += seconds;
}

}  // namespace eng
