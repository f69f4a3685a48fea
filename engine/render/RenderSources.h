// What the renderer draws but does not own: the UI's quads and the sprite and
// font atlases. The program wires these to the UI module; each may stay empty
// (no UI, plain quads for sprites, white textures).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawData.h"

namespace eng {

// A CPU-side bitmap, row 0 at v = 0, to mirror when Version changes.
struct TextureView {
  const std::uint8_t* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
  int Channels = 4;  // 4: RGBA8; 1: coverage
  std::uint32_t Version = 0;
};

struct RenderSources {
  // Every canvas's quads this frame.
  std::function<std::vector<UiCanvasDraw>()> CollectUi = nullptr;
  // Uv rect of a sprite in the atlas: min (x, y), max (z, w); nothing when unknown.
  std::function<std::optional<Vec4>(std::string_view)> FindSprite = nullptr;
  std::function<TextureView()> SpriteTexture = nullptr;  // RGBA8
  std::function<TextureView()> FontTexture = nullptr;    // one channel
};

}  // namespace eng
