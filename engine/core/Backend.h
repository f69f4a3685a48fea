// What a window adds to the headless engine: events in, pictures out.
#pragma once

namespace eng {

class Engine;

class IPlatform {
 public:
  virtual ~IPlatform() = default;
  // Feeds window, pointer and key events into the engine (step 1 of a frame).
  virtual void PollEvents(Engine& engine) = 0;
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  // Draws the current scenes (after LateUpdate).
  virtual void Render(Engine& engine) = 0;
};

}  // namespace eng
