/*
 * Collects labels for one frame: the first Add in a new frame drops the old ones, and Labels is
 * empty once the frame has moved on.
 */
#include "engine/debug/ImmediateLabels.h"

#include "engine/core/Engine.h"

namespace eng {

ImmediateLabels& ImmediateLabels::Shared() {
  static ImmediateLabels shared;
  return shared;
}

std::int64_t ImmediateLabels::CurrentFrame() {
  // Without an Engine the frame stays 0, so labels gather until Clear.
  return Engine::HasCurrent() ? Engine::Current().GetTime().frameCount : 0;
}

void ImmediateLabels::Add(ImmediateLabel label) {
  const std::int64_t frame = CurrentFrame();
  if (frame != _frame) {
    _labels.clear();
    _frame = frame;
  }
  _labels.push_back(std::move(label));
}

std::span<const ImmediateLabel> ImmediateLabels::Labels() const {
  if (_frame != CurrentFrame()) return {};
  return _labels;
}

void ImmediateLabels::Clear() { _labels.clear(); }

}  // namespace eng
