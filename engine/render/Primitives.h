// Meshes built in code: every model in the game is assembled from these.
// All are centred on the origin; Quad and Plane lie at 0 on their normal axis.
// Round surfaces have smooth normals, flat faces flat ones. Counts out of
// range are clamped (with a warning), negative sizes taken as positive.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace eng::Primitives {

// Axis-aligned box with flat faces, uv 0..1 on each face.
Mesh Box(const Vec3& size = Vectors::One);
// Box with edges and corners rounded by `radius` (at most half the smallest side);
// `segments` steps across each half of a rounded edge.
Mesh RoundedBox(const Vec3& size = Vectors::One, float radius = 0.1f, int segments = 3);
// The same with its own step count per axis: the rounding across x, y and z,
// for a box that is scaled unevenly once placed.
Mesh RoundedBox(const Vec3& size, float radius, glm::ivec3 segments);
// UV sphere: `rings` bands from pole to pole (at least 2), `segments` around (at least 3).
Mesh Sphere(float radius = 0.5f, int rings = 16, int segments = 32);
// Upright cylinder along y with flat caps.
Mesh Cylinder(float radius = 0.5f, float height = 1.f, int segments = 32);
// Upright cone: base at -height/2, apex at +height/2.
Mesh Cone(float radius = 0.5f, float height = 1.f, int segments = 32);
// Upright capsule; `height` is end to end, at least 2 * radius. Default fits 0.5 x 1 x 0.5.
Mesh Capsule(float radius = 0.25f, float height = 1.f, int segments = 32);
// Rectangle in the xy plane facing -z (towards the camera), for UI and sprites.
Mesh Quad(const Vec2& size = Vec2(1.f));
// Ground rectangle in the xz plane facing +y; size is (x, z), `subdivisions` quads per side.
Mesh Plane(const Vec2& size = Vec2(1.f), int subdivisions = 1);

// Segments around a circle `radiusPixels` across on screen so that no chord
// strays more than `errorPixels` from the curve: a multiple of four in 4..max.
int CircleSegments(float radiusPixels, float errorPixels, int maxSegments = 32);

}  // namespace eng::Primitives
