// Turns the flat parts of a frame (blob shadows, sprites, particle dots, line
// strips, UI quads) into plain triangles for one unlit shader. GL-free, so the
// shapes can be checked without a window. Six vertices per quad.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"

namespace eng {

// How the unlit shader colours a vertex's triangle.
enum class UnlitMode : int {
  White = 0,    // vertex colour
  Sprites = 1,  // vertex colour times the sprite atlas
  Font = 2,     // vertex colour, alpha times the glyph atlas's coverage
  Shadow = 3,   // soft disc, uv -1..1 from the centre, darkest in the middle
  Dot = 4,      // round particle with a soft rim, uv -1..1
};

struct UnlitVertex {
  Vec3 Position;
  Vec2 Uv;
  Vec4 Color;
  float Mode;  // an UnlitMode, as the shader reads it
};

// Corners counter-clockwise from the bottom-left, uvs to match.
void AppendQuad(std::vector<UnlitVertex>& out, const Vec3 (&corners)[4], const Vec2 (&uvs)[4],
                const Vec4& color, UnlitMode mode);

// Blobs lie just above their ground plane; they fade as the caster rises.
void AppendShadows(const std::vector<ShadowBlob>& shadows, float strength, float fadeHeight,
                   std::vector<UnlitVertex>& out);
void AppendSprites(const std::vector<SpriteDraw>& sprites, const CameraView& camera,
                   std::vector<UnlitVertex>& out);
void AppendDots(const std::vector<ParticleDot>& dots, const CameraView& camera,
                std::vector<UnlitVertex>& out);
// Each line as a strip of its width, turned to face the camera at every point.
void AppendLines(const RenderFrame& frame, const CameraView& camera, std::vector<UnlitVertex>& out);
// A canvas's quads in its own units (pixels or canvas units), in draw order.
void AppendCanvas(const UiCanvasDraw& canvas, std::vector<UnlitVertex>& out);

}  // namespace eng
