// A timeline of tweens and callbacks played as one tween. Build it in the frame
// you create it: once it has taken its first step it no longer accepts items.
//   eng::Sequence().Append(a).Join(b).AppendInterval(0.1f).AppendCallback(fn).Insert(0.3f, c);
// The sequence owns the tweens put in it: they stop playing on their own and
// run (delay and loops included) on its clock; endless loops inside play once.
// Items starting in the same frame run in start order; callbacks fire when
// the sequence passes their time playing forwards. Restart loops replay the
// items from the values they first started at; Incremental loops act as
// Restart. SetEase warps the sequence's clock (Linear by default). Killing a
// sequence kills its tweens without their callbacks; killing or completing a
// tween inside it settles just that tween while the rest plays on.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace eng {

class Sequence : public TweenChain<Sequence> {
 public:
  // Starts a new, empty sequence (it plays from the next tween phase on).
  Sequence();
  // A handle to no sequence.
  explicit Sequence(std::nullptr_t) {}
  explicit Sequence(TweenId id) : TweenChain(id) {}

  // At the end of the timeline.
  Sequence Append(const TweenHandle& tween) const;
  // At the start of the tween added last.
  Sequence Join(const TweenHandle& tween) const;
  // At `seconds` from the start of the timeline.
  Sequence Insert(float seconds, const TweenHandle& tween) const;
  // At the start, pushing everything else later.
  Sequence Prepend(const TweenHandle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> fn) const;
  Sequence InsertCallback(float seconds, std::function<void()> fn) const;
};

}  // namespace eng
