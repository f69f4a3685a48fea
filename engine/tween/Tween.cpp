// Generic tweens and the by-target calls.
#include "engine/tween/Tween.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
// Null becomes a default ObjectId, the same value SetTarget(nullptr) stores to clear a target.
ObjectId IdOf(const Object* target) { return target ? target->Id() : ObjectId{}; }
// Gives the GameObject's id, which is what transform tweens store as their target, so
// Kill(transform) finds the tweens made from that transform.
ObjectId IdOf(const Transform& target) { return target.GetGameObject().Id(); }
}  // namespace

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                const Object* target) {
  // The assert is compiled out under NDEBUG, so callers must pass both functions in every build.
  assert(getter && setter && "Tween::To needs both a getter and a setter");
  TweenManager& m = TweenManager::Current();
  const TweenId id = m.Create(detail::TweenKind::Float, duration);
  detail::TweenRecord& r = *m.Find(id);
  // The getter is only stored, not called, so a value changed between this call and the tween's
  // start is still picked up.
  r.getFloat = std::move(getter);
  r.setFloat = std::move(setter);
  // A float tween uses just the x component of the Vec4 end value.
  r.to.x = to;
  r.target = IdOf(target);
  return Tween(id);
}

Tween Tween::To(std::function<Vec4()> getter, std::function<void(const Vec4&)> setter, const Vec4& to,
                float duration, const Object* target) {
  assert(getter && setter && "Tween::To needs both a getter and a setter");
  TweenManager& m = TweenManager::Current();
  const TweenId id = m.Create(detail::TweenKind::Color, duration);
  detail::TweenRecord& r = *m.Find(id);
  r.getColor = std::move(getter);
  r.setColor = std::move(setter);
  r.to = to;
  // With no target given, by-target calls do not reach this tween; it is controlled through its
  // handle or KillAll.
  r.target = IdOf(target);
  return Tween(id);
}

int Tween::Kill(const Object* target, bool complete) {
  return TweenManager::Current().Kill(IdOf(target), complete);
}
int Tween::Kill(const Transform& target, bool complete) {
  return TweenManager::Current().Kill(IdOf(target), complete);
}
// The count covers only tweens whose state flips, so pausing the same target twice in a row
// returns 0 the second time.
int Tween::Pause(const Object* target) { return TweenManager::Current().SetPaused(IdOf(target), true); }
int Tween::Pause(const Transform& target) { return TweenManager::Current().SetPaused(IdOf(target), true); }
int Tween::Play(const Object* target) { return TweenManager::Current().SetPaused(IdOf(target), false); }
int Tween::Play(const Transform& target) { return TweenManager::Current().SetPaused(IdOf(target), false); }
bool Tween::IsTweening(const Object* target, bool playingOnly) {
  return TweenManager::Current().IsTweening(IdOf(target), playingOnly);
}
bool Tween::IsTweening(const Transform& target, bool playingOnly) {
  return TweenManager::Current().IsTweening(IdOf(target), playingOnly);
}
int Tween::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

}  // namespace eng
