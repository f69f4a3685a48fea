// Reading start values and writing tweened values, kind by kind.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCurves.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
using Kind = detail::TweenKind;

// Exact at both ends: t = 0 gives a, t = 1 gives b.
template <class V>
V Mix(const V& a, const V& b, float t) {
  // `t` may lie outside 0..1, because an incremental loop adds its index to the progress and the
  // line simply extends. From 2 to 5 at 2.5 gives 2 * -1.5 + 5 * 2.5 = 9.5.
  return a * (1.f - t) + b * t;
}

// The cast is unchecked, so `id` must name a GameObject. Null means the object is gone; Begin and
// Apply then return false and Goto buries the tween.
Transform* TransformOf(ObjectId id) {
  Object* o = Object::Find(id);
  return o ? &static_cast<GameObject*>(o)->GetTransform() : nullptr;
}

// Euler turns repeat every 360 degrees; folding them lets whole turns land exactly.
Vec3 FoldTurns(const Vec3& degrees) {
  return {std::fmod(degrees.x, 360.f), std::fmod(degrees.y, 360.f), std::fmod(degrees.z, 360.f)};
}

// Tested after folding: a zero turn writes the stored start rotation itself instead of one that
// went through Euler and a product.
bool IsZero(const Vec3& v) { return v.x == 0.f && v.y == 0.f && v.z == 0.f; }

constexpr std::uint8_t kAllAxes = 7;

// Replaces the components `axes` picks, keeping the rest as they are now.
Vec3 PickAxes(Vec3 value, const Vec3& current, std::uint8_t axes) {
  // With axes 5 (bits 0 and 2), x and z come from `value` and y from `current`.
  for (int i = 0; i < 3; ++i)
    if (!(axes & (1u << i))) value[i] = current[i];
  return value;
}

void SetPath(detail::TweenRecord& r) {
  // The turn is taken in the start rotation's own frame (rotFrom * d == rotEnd), which is why
  // Apply multiplies it on the right.
  Quat d = glm::inverse(r.rotFrom) * r.rotEnd;
  // d and -d are the same rotation, but a negative w means more than half a turn. For 270 degrees
  // w is cos 135 = -0.71; negated, the angle comes out as 90 the other way.
  if (d.w < 0.f) d = -d;  // the short way round
  const Vec3 v{d.x, d.y, d.z};
  const float s = glm::length(v);
  r.rotAngle = 2.f * std::atan2(s, d.w);
  // With no turn there is no axis to normalize, and dividing by s would give NaN. Up serves as
  // well as another axis, since the angle is then about zero.
  r.rotAxis = s > 1e-7f ? v / s : Vectors::Up;
}
}  // namespace

// Generation 0 means no object is bound, which counts as alive. The subject is looked up only when
// it differs from the target.
bool TweenManager::TargetsAlive(const Record& r) {
  return (r.target.generation == 0 || Object::Find(r.target)) &&
         (r.subject.generation == 0 || r.subject == r.target || Object::Find(r.subject));
}

// Goto calls this at the first step past the delay, so start values are those of that moment, not
// of creation. A sequence's rewind resets only `elapsed`, so later loops reuse them.
bool TweenManager::Begin(Record& r) {
  if (r.kind == Kind::Float) {
    r.from.x = r.getFloat ? r.getFloat() : 0.f;
    r.end.x = r.relative ? r.from.x + r.to.x : r.to.x;
    return true;
  }
  if (r.kind == Kind::Color) {
    r.from = r.getColor ? r.getColor() : Vec4(0.f);
    r.end = r.relative ? r.from + r.to : r.to;
    return true;
  }
  if (r.kind == Kind::Sequence) {
    // MoveItems stops at the first item that starts too late, so it depends on this order. Being
    // stable, the sort keeps items with equal starts in the order they were added.
    std::stable_sort(
        r.items.begin(), r.items.end(),
        [](const detail::SequenceItem& a, const detail::SequenceItem& b) { return a.start < b.start; });
    // Without this the total would be infinite and the sequence would never complete. Tiny
    // durations count too: at 1e-5 s, a 0.016 s frame would run 1600 loops. Goto rereads the total
    // afterwards.
    if (r.loops < 0 && r.duration < 1e-4) {
      Log::Warning("Sequence: an empty sequence with endless loops plays once");
      r.loops = 1;
    }
    return true;
  }
  Transform* t = TransformOf(r.subject);
  if (!t) return false;
  switch (r.kind) {
    case Kind::Position:
    case Kind::LocalPosition: {
      const Vec3 from = r.kind == Kind::Position ? t->Position() : t->LocalPosition();
      const Vec3 to = r.relative ? from + Vec3(r.to) : Vec3(r.to);
      r.from = Vec4(from, 0.f);
      // Axes not picked get their start value as end value.
      r.end = Vec4(PickAxes(to, from, r.axes), 0.f);
      break;
    }
    case Kind::Scale:
      r.from = Vec4(t->LocalScale(), 0.f);
      r.end = r.relative ? r.from + r.to : r.to;
      break;
    case Kind::Rotation:
    case Kind::LocalRotation:
      r.rotFrom = r.kind == Kind::Rotation ? t->Rotation() : t->LocalRotation();
      // A relative turn is multiplied on the right, so it is about the object's own axes, for
      // world rotations as well.
      r.rotEnd = r.relative ? r.rotFrom * Euler(Vec3(r.to)) : Euler(Vec3(r.to));
      SetPath(r);
      break;
    case Kind::RotateBy:
      // Must be the space Apply writes for the same mode: world for WorldAxisAdd, local for the
      // other two.
      r.rotFrom = r.rotateMode == RotateMode::WorldAxisAdd ? t->Rotation() : t->LocalRotation();
      // Only EulerAdd uses these angles; the other modes build on rotFrom.
      r.from = Vec4(t->LocalEulerAngles(), 0.f);
      break;
    // Punches and shakes swing around the start value, so they need no end value.
    case Kind::PunchPosition:
    case Kind::ShakePosition:
      r.from = Vec4(t->LocalPosition(), 0.f);
      break;
    case Kind::PunchScale:
    case Kind::ShakeScale:
      r.from = Vec4(t->LocalScale(), 0.f);
      break;
    case Kind::PunchRotation:
    case Kind::ShakeRotation:
      r.rotFrom = t->LocalRotation();
      break;
    default:
      break;
  }
  return true;
}

// `progress` picks the value between start and end and passes 1 in incremental loops; `eased`
// stays that of the current loop. Returns false only when the subject is gone, never for Float or
// Color.
bool TweenManager::Apply(Record& r, float progress, float eased) {
  if (r.kind == Kind::Float) {
    if (r.setFloat) r.setFloat(Mix(r.from.x, r.end.x, progress));
    return true;
  }
  if (r.kind == Kind::Color) {
    if (r.setColor) r.setColor(Mix(r.from, r.end, progress));
    return true;
  }
  Transform* t = TransformOf(r.subject);
  if (!t) return false;
  const Vec3 from{r.from};
  switch (r.kind) {
    case Kind::Position: {
      const Vec3 p = Mix(from, Vec3(r.end), progress);
      // Axes not picked are read afresh on each step, so another tween or game code can move them
      // meanwhile.
      t->SetPosition(r.axes == kAllAxes ? p : PickAxes(p, t->Position(), r.axes));
      break;
    }
    case Kind::LocalPosition: {
      const Vec3 p = Mix(from, Vec3(r.end), progress);
      t->SetLocalPosition(r.axes == kAllAxes ? p : PickAxes(p, t->LocalPosition(), r.axes));
      break;
    }
    case Kind::Scale:
      t->SetLocalScale(Mix(from, Vec3(r.end), progress));
      break;
    case Kind::Rotation:
    case Kind::LocalRotation: {
      // The ends return the stored rotations, free of rounding from the angle and axis. Past 1 the
      // turn goes on about the same axis: a 90 degree tween at progress 1.5 stands at 135.
      const Quat q = progress == 1.f   ? r.rotEnd
                     : progress == 0.f ? r.rotFrom
                                       : r.rotFrom * glm::angleAxis(r.rotAngle * progress, r.rotAxis);
      if (r.kind == Kind::Rotation)
        t->SetRotation(q);
      else
        t->SetLocalRotation(q);
      break;
    }
    case Kind::RotateBy: {
      // A 720 degree turn at progress 0.25 adds 180; at 1 it folds to 0 and the start rotation is
      // restored exactly.
      const Vec3 add = FoldTurns(Vec3(r.to) * progress);
      switch (r.rotateMode) {
        case RotateMode::WorldAxisAdd:
          // Multiplying on the left turns about the world axes; LocalAxisAdd multiplies on the
          // right to turn about the object's own.
          t->SetRotation(IsZero(add) ? r.rotFrom : Euler(add) * r.rotFrom);
          break;
        case RotateMode::LocalAxisAdd:
          t->SetLocalRotation(IsZero(add) ? r.rotFrom : r.rotFrom * Euler(add));
          break;
        case RotateMode::EulerAdd:
          t->SetLocalRotation(IsZero(add) ? r.rotFrom : Euler(from + add));
          break;
      }
      break;
    }
    case Kind::PunchPosition:
    case Kind::PunchScale:
    case Kind::PunchRotation: {
      // Vibrato is per second, so a longer punch swings more often, not more slowly: 10 over 0.5 s
      // makes 5 cycles.
      const float cycles = r.vibrato * static_cast<float>(r.duration);
      // Uses `eased`, not `progress`, so incremental loops repeat the same punch instead of
      // growing it.
      const Vec3 offset = Vec3(r.to) * curves::Punch(eased, cycles, r.elasticity);
      if (r.kind == Kind::PunchPosition)
        t->SetLocalPosition(from + offset);
      else if (r.kind == Kind::PunchScale)
        t->SetLocalScale(from + offset);
      else
        t->SetLocalRotation(IsZero(offset) ? r.rotFrom : r.rotFrom * Euler(offset));
      break;
    }
    case Kind::ShakePosition:
    case Kind::ShakeScale:
    case Kind::ShakeRotation: {
      // The offset is added to the stored start value, not the current one, so steps don't
      // accumulate.
      const Vec3 offset = curves::Shake(r.shakeKeys, eased);
      if (r.kind == Kind::ShakePosition)
        t->SetLocalPosition(from + offset);
      else if (r.kind == Kind::ShakeScale)
        t->SetLocalScale(from + offset);
      else
        t->SetLocalRotation(IsZero(offset) ? r.rotFrom : r.rotFrom * Euler(offset));
      break;
    }
    default:
      break;
  }
  return true;
}

}  // namespace eng
