/*
 * Carries out handle calls by looking the id up afresh each time and then reading or editing the
 * live record in place. A stale or empty handle finds no record, so the call falls through
 * quietly. Killing and the playing check go on to the manager, because they involve more than one
 * field. Calls that would upset a sequence's timeline are refused with a warning.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
detail::TweenRecord* Live(TweenId id) {
  // HasCurrent must come before Current, so that a handle outliving the engine reads as inactive.
  if (id.generation == 0 || !TweenManager::HasCurrent()) return nullptr;
  return TweenManager::Current().Find(id);
}

// A nested tween runs on its sequence's clock, from its place on the timeline.
bool RefuseNested(const detail::TweenRecord& r, const char* what, const char* instead) {
  if (!r.nested) return false;
  Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence; " + instead);
  return true;
}
constexpr const char* kUseSequence = "control the sequence instead";
constexpr const char* kSetBefore = "set it before adding the tween";
}  // namespace

void TweenHandle::Kill(bool complete) const {
  if (Live(_id)) TweenManager::Current().Kill(_id, complete);
}

void TweenHandle::Pause() const {
  // The refusal test also logs, so it runs only once the record is known to exist.
  if (auto* r = Live(_id); r && !RefuseNested(*r, "Pause", kUseSequence)) r->paused = true;
}

void TweenHandle::Play() const {
  if (auto* r = Live(_id); r && !RefuseNested(*r, "Play", kUseSequence)) r->paused = false;
}

bool TweenHandle::IsActive() const { return Live(_id) != nullptr; }
bool TweenHandle::IsPlaying() const { return Live(_id) && TweenManager::Current().IsPlaying(_id); }

float TweenHandle::Elapsed() const {
  const auto* r = Live(_id);
  // `elapsed` includes the delay: with a delay of 0.5, an elapsed of 2 reads as 1.5 and one of 0.2
  // reads as 0.
  return r ? static_cast<float>(std::max(0.0, r->elapsed - r->delay)) : 0.f;
}

float TweenHandle::Duration() const {
  const auto* r = Live(_id);
  return r ? static_cast<float>(r->duration) : 0.f;
}

void TweenHandle::DoSetEase(Ease ease) const {
  if (auto* r = Live(_id)) r->ease = ease;
}

void TweenHandle::DoSetDelay(float seconds) const {
  // Adopt has already worked the delay and loops into the sequence's length, so changing them
  // after nesting would leave the timeline wrong.
  if (auto* r = Live(_id); r && !RefuseNested(*r, "SetDelay", kSetBefore)) r->delay = std::max(0.f, seconds);
}

void TweenHandle::DoSetLoops(int count, LoopType type) const {
  if (auto* r = Live(_id); r && !RefuseNested(*r, "SetLoops", kSetBefore)) {
    // Only -1 means endless; 0 and other negatives become a single run.
    r->loops = count == -1 ? -1 : std::max(1, count);
    r->loopType = type;
  }
}

void TweenHandle::DoSetRelative(bool relative) const {
  auto* r = Live(_id);
  if (!r) return;
  // Too late by now: the start value has been read and the end worked out from the old setting.
  if (r->started) {
    Log::Warning("Tween: SetRelative after the tween started is ignored; set it when you make the tween");
    return;
  }
  r->relative = relative;
}

void TweenHandle::DoSetUpdate(bool unscaled) const {
  if (auto* r = Live(_id)) r->unscaled = unscaled;
}

void TweenHandle::DoSetTarget(const Object* target) const {
  if (auto* r = Live(_id)) r->target = target ? target->Id() : ObjectId{};
}

void TweenHandle::DoSetTarget(const Transform& target) const { DoSetTarget(&target.GetGameObject()); }

// Each hook holds one function, so setting it again replaces the earlier one, and an empty
// function clears it.
void TweenHandle::DoSetHook(Hook hook, std::function<void()> fn) const {
  auto* r = Live(_id);
  if (!r) return;
  switch (hook) {
    case Hook::Start:
      r->onStart = std::move(fn);
      break;
    case Hook::Update:
      r->onUpdate = std::move(fn);
      break;
    case Hook::Complete:
      r->onComplete = std::move(fn);
      break;
    case Hook::Kill:
      r->onKill = std::move(fn);
      break;
  }
}

}  // namespace eng
