// What the scene hands the graphics backend each frame, with no GL in it:
// the CPU side fills these, the backend (engine/render/gl) draws them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Textures the CPU side owns and the backend mirrors (re-uploaded when the
// owner's version changes).
enum class TextureSlot : std::uint8_t {
  White,    // plain colour
  Sprites,  // the procedural sprite atlas (RGBA)
  Font,     // the glyph atlas (one channel, coverage)
};

struct UiVertex {
  Vec3 position;  // screen canvases: pixels from the bottom-left; world canvases: canvas units
  Vec2 uv;
  Vec4 color;
};

// Four corners counter-clockwise from the bottom-left.
struct UiQuad {
  UiVertex v[4];
  TextureSlot texture = TextureSlot::White;
};

// One canvas's quads in draw order (back to front).
struct UiCanvasDraw {
  bool worldSpace = false;
  Mat4 toWorld{1.f};  // world canvases only: canvas units to world
  int sortOrder = 0;
  std::vector<UiQuad> quads;
};

}  // namespace eng
