// Transform tweens: move, scale, rotate, punch and shake.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCurves.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
using Kind = detail::TweenKind;

// Builds the record that the factories below share. It returns the record for further settings and
// the id through `id`, since the Tween handed to the game holds nothing but the id.
detail::TweenRecord& Make(Kind kind, Transform& t, const Vec3& to, float duration, TweenId& id) {
  TweenManager& m = TweenManager::Current();
  id = m.Create(kind, duration);
  // Create has just marked this slot alive under this id, so Find cannot miss and no null check is
  // made.
  detail::TweenRecord& r = *m.Find(id);
  // Both start as the same GameObject, but SetTarget later rewrites only `target`; `subject` keeps
  // naming the object whose transform was passed in.
  r.subject = r.target = t.GetGameObject().Id();
  r.to = Vec4(to, 0.f);
  return r;
}

// `axes` is a bit mask: 1 for x, 2 for y, 4 for z. The default 7 is all three.
Tween Simple(Kind kind, Transform& t, const Vec3& to, float duration, std::uint8_t axes = 7) {
  TweenId id;
  Make(kind, t, to, duration, id).axes = axes;
  return Tween(id);
}

// Here `to` holds the offset to swing towards, not an end value, as a punch finishes where it
// began.
Tween Punch(Kind kind, Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
  TweenId id;
  detail::TweenRecord& r = Make(kind, t, punch, duration, id);
  // Out-of-range input is clamped, not refused: a vibrato of -5 is stored as 0, an elasticity of
  // 1.5 as 1.
  r.vibrato = static_cast<float>(std::max(0, vibrato));
  r.elasticity = std::clamp(elasticity, 0.f, 1.f);
  return Tween(id);
}

// A punch is a plain formula, but a shake needs random offsets of its own. They are drawn once
// here and kept in the record for curves::Shake to ease between.
Tween Shake(Kind kind, Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
            bool fadeOut) {
  TweenId id;
  detail::TweenRecord& r = Make(kind, t, strength, duration, id);
  // Vibrato times seconds, rounded, gives the key count: 10 over 0.5 s makes 5 keys, 10 over 0.25
  // s makes 2.5 and so 3. A zero vibrato or duration still gets 1.
  r.vibrato = static_cast<float>(std::max(0, vibrato));
  r.fadeOut = fadeOut;
  // Drawn now, so the random sequence follows the order the game makes its shakes in.
  const int keys = std::max(1, static_cast<int>(std::lround(r.vibrato * std::max(0.f, duration))));
  // Fading is baked into the keys here, and randomness is clamped to 0..180 inside the call.
  curves::MakeShakeKeys(r.shakeKeys, keys, strength, randomness, fadeOut);
  return Tween(id);
}
}  // namespace

Tween Tween::Move(Transform& t, const Vec3& to, float duration) {
  return Simple(Kind::Position, t, to, duration);
}
Tween Tween::LocalMove(Transform& t, const Vec3& to, float duration) {
  return Simple(Kind::LocalPosition, t, to, duration);
}
Tween Tween::MoveX(Transform& t, float to, float duration) {
  // Mask 1 picks x, so the zeros only fill the y and z slots and are not positions to reach.
  return Simple(Kind::Position, t, {to, 0.f, 0.f}, duration, 1);
}
Tween Tween::MoveY(Transform& t, float to, float duration) {
  return Simple(Kind::Position, t, {0.f, to, 0.f}, duration, 2);
}
Tween Tween::MoveZ(Transform& t, float to, float duration) {
  // The slot and the mask must agree: z is the third component but bit 4, as 3 would mean x and y
  // together.
  return Simple(Kind::Position, t, {0.f, 0.f, to}, duration, 4);
}
Tween Tween::LocalMoveX(Transform& t, float to, float duration) {
  return Simple(Kind::LocalPosition, t, {to, 0.f, 0.f}, duration, 1);
}
Tween Tween::LocalMoveY(Transform& t, float to, float duration) {
  return Simple(Kind::LocalPosition, t, {0.f, to, 0.f}, duration, 2);
}
Tween Tween::LocalMoveZ(Transform& t, float to, float duration) {
  return Simple(Kind::LocalPosition, t, {0.f, 0.f, to}, duration, 4);
}
Tween Tween::Scale(Transform& t, const Vec3& to, float duration) {
  return Simple(Kind::Scale, t, to, duration);
}
Tween Tween::Scale(Transform& t, float to, float duration) {
  // One factor serves all axes: 2 becomes (2, 2, 2).
  return Simple(Kind::Scale, t, Vec3(to), duration);
}
Tween Tween::Rotate(Transform& t, const Vec3& eulerDegrees, float duration) {
  return Simple(Kind::Rotation, t, eulerDegrees, duration);
}
Tween Tween::LocalRotate(Transform& t, const Vec3& eulerDegrees, float duration) {
  return Simple(Kind::LocalRotation, t, eulerDegrees, duration);
}
Tween Tween::RotateBy(Transform& t, const Vec3& degrees, float duration, RotateMode mode) {
  TweenId id;
  // The degrees are stored unwrapped; reducing 720 to 0 here would lose both turns.
  Make(Kind::RotateBy, t, degrees, duration, id).rotateMode = mode;
  return Tween(id);
}

Tween Tween::PunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(Kind::PunchPosition, t, punch, duration, vibrato, elasticity);
}
Tween Tween::PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(Kind::PunchScale, t, punch, duration, vibrato, elasticity);
}
Tween Tween::PunchRotation(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(Kind::PunchRotation, t, punch, duration, vibrato, elasticity);
}

Tween Tween::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
  return Shake(Kind::ShakePosition, t, duration, Vec3(strength), vibrato, randomness, fadeOut);
}
Tween Tween::ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                           bool fadeOut) {
  // A zero in `strength` locks that axis: (1, 1, 0) keeps the offsets in the xy plane, while the
  // single-float overload shakes on all three axes.
  return Shake(Kind::ShakePosition, t, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
  return Shake(Kind::ShakeScale, t, duration, Vec3(strength), vibrato, randomness, fadeOut);
}
Tween Tween::ShakeScale(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                        bool fadeOut) {
  return Shake(Kind::ShakeScale, t, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
  return Shake(Kind::ShakeRotation, t, duration, Vec3(strength), vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                           bool fadeOut) {
  return Shake(Kind::ShakeRotation, t, duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace eng
