// Keeps the CPU at most a set number of frames ahead of the GPU. Without it
// nothing in the frame loop waits for the driver (swap interval 0, software
// GL), so queued frames pile up in the driver's memory. Each frame ends with a
// fence; before a new frame starts, the oldest fence past the limit is waited on.
// A browser paces its frames itself and allows no wait, so there it keeps none.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/platform/gl/GlApi.h"

namespace eng::gl {

class GlFrameFences {
 public:
  explicit GlFrameFences(std::size_t maxInFlight = 2) : _max(maxInFlight) {}
  ~GlFrameFences() { Clear(); }
  GlFrameFences(const GlFrameFences&) = delete;
  GlFrameFences& operator=(const GlFrameFences&) = delete;

  // Before a frame's first command: waits until fewer than the limit are queued.
  void BeforeFrame();
  // After a frame's last command.
  void AfterFrame();
  std::size_t InFlight() const { return _fences.size(); }
  // Drops every fence without waiting (the context is going).
  void Clear();

 private:
  std::size_t _max;
  std::deque<GLsync> _fences;
};

}  // namespace eng::gl
