// The OpenGL 3.3 backend: draws the frame the RenderCollector gathers. Every
// camera in depth order (instanced lit meshes, blob shadows, sprites, lines,
// particles, world canvases), then the screen canvases on top. Straight
// (non-premultiplied) alpha throughout. Needs a current GL 3.3 core context
// from construction to destruction; draws at Screen::Width() x Height().
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/render/Png.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSources.h"

namespace eng {

class GlRenderer final : public IRenderer {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Builds shaders, buffers and textures in the current context; false with the reason in `error`.
  bool Init(std::string& error);
  bool Ready() const;
  // The UI's quads and the atlases to mirror.
  void SetSources(RenderSources sources);

  // Collects the current world and draws it (the engine calls this after LateUpdate).
  void Render(Engine& engine) override;
  // Draws a frame gathered elsewhere.
  void Draw(const RenderFrame& frame);
  // The frame Render drew last.
  const RenderFrame& LastFrame() const;

  // The drawn picture (before Present), RGBA rows top first.
  PixelImage ReadPixels() const;
  // Waits until the GPU has drawn everything asked so far (for timing).
  void Finish() const;
  // Draw calls in the last frame, for the debug overlay.
  std::size_t DrawCalls() const;
  // Frames asked of the GPU and not known to be done; never more than two.
  std::size_t FramesInFlight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace eng
