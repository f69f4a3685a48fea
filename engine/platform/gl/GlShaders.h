// GLSL 3.30 sources of the backend's two programs.
#pragma once

namespace eng::gl {

// Instanced lit meshes: one directional light with a soft wrap (half-Lambert)
// falloff, a sky-tinted ambient, emission, then the white hit flash.
// Attributes: 0 position, 1 normal, 2-5 model columns, 6 colour, 7 flash.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// Unlit triangles (blob shadows, sprites, dots, lines, UI) in straight alpha;
// the per-vertex mode picks the texture or the procedural disc.
// Attributes: 0 position, 1 uv, 2 colour, 3 mode.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

}  // namespace eng::gl
