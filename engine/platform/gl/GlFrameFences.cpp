#include "engine/platform/gl/GlFrameFences.h"

#include <cstdint>

namespace eng::gl {
namespace {
// Long enough for any real frame; a lost context must not hang the game.
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000;
}  // namespace

void GlFrameFences::BeforeFrame() {
  while (!_fences.empty() && _fences.size() >= _max) {
    GLsync oldest = _fences.front();
    _fences.pop_front();
    // The flush bit makes sure the fence reaches the GPU before we wait on it.
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
    glDeleteSync(oldest);
  }
}

void GlFrameFences::AfterFrame() {
  if (!kCanWaitOnFences) return;
  if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) _fences.push_back(fence);
}

void GlFrameFences::Clear() {
  for (GLsync f : _fences) glDeleteSync(f);
  _fences.clear();
}

}  // namespace eng::gl
