// Storage of one tween inside the TweenManager (engine-internal; game code
// uses the handles in Tween.h and Sequence.h).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

namespace detail {

enum class TweenKind : std::uint8_t {
  Float,
  Color,
  Position,       // world position, `axes` picks the components written
  LocalPosition,  // likewise, local
  Scale,
  Rotation,       // world, shortest way
  LocalRotation,  // local, shortest way
  RotateBy,
  PunchPosition,
  PunchScale,
  PunchRotation,
  ShakePosition,
  ShakeScale,
  ShakeRotation,
  Sequence,
};

inline constexpr std::uint32_t kNoIndex = 0xffffffffu;

// One entry on a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
  double start = 0;
  double length = 0;
  TweenId tween;      // generation 0 for a callback
  int callback = -1;  // index in TweenRecord::callbacks
};

struct TweenRecord {
  // Read on every step.
  std::uint64_t generation = 0;
  double elapsed = -1;  // seconds into the run, delay included; negative until the first step
  double duration = 0;  // one loop
  double delay = 0;
  int loops = 1;     // -1: endless
  ObjectId target;   // what by-target calls match; the tween dies with it
  ObjectId subject;  // the game object whose transform is written
  TweenKind kind = TweenKind::Float;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::WorldAxisAdd;
  std::uint8_t axes = 7;  // bit per x, y, z
  bool alive = false;
  bool nested = false;
  bool paused = false;
  bool unscaled = false;
  bool relative = false;
  bool started = false;    // start values taken, OnStart run
  bool playing = false;    // inside a step right now
  bool finishing = false;  // completing: further Complete calls wait for it
  bool completeRequested = false;
  bool fadeOut = true;
  Vec4 from{0.f};
  Vec4 to{0.f};   // as given: end value, offset, punch or strength
  Vec4 end{0.f};  // end value with `relative` applied
  Quat rotFrom = Identity();
  Quat rotEnd = Identity();
  Vec3 rotAxis{0.f, 1.f, 0.f};
  float rotAngle = 0;  // radians from rotFrom to rotEnd about rotAxis
  float vibrato = 10;
  float elasticity = 1;
  std::uint32_t index = 0;          // own slot in the pool
  std::uint32_t parent = kNoIndex;  // owning sequence

  // Touched only when set.
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<Vec4()> getColor;
  std::function<void(const Vec4&)> setColor;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  std::vector<Vec3> shakeKeys;
  std::vector<SequenceItem> items;
  std::vector<std::function<void()>> callbacks;
  double lastStart = 0;  // where Join places the next item
};

}  // namespace detail
}  // namespace eng
