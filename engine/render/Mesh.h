// A triangle mesh on the CPU, ready for the renderer to upload.
// Winding: each triangle (a, b, c) runs counter-clockwise as seen from the
// side its normal faces. In our left-handed frame that makes the front
// normal cross(c - a, b - a), and GL's default glFrontFace(GL_CCW) under a
// left-handed projection keeps exactly the faces that look at the camera.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Axis-aligned box; empty (Min > Max) until a point is added.
struct Aabb {
  Vec3 Min{1e30f};
  Vec3 Max{-1e30f};

  bool Empty() const { return Min.x > Max.x; }
  Vec3 Center() const { return (Min + Max) * 0.5f; }
  Vec3 Size() const { return Empty() ? Vec3(0.f) : Max - Min; }
  void Add(const Vec3& p);
};

class Mesh {
 public:
  std::vector<Vec3> Positions;
  std::vector<Vec3> Normals;           // one unit normal per position
  std::vector<Vec2> Uvs;               // one per position; v grows up the face as seen from outside
  std::vector<std::uint32_t> Indices;  // three per triangle
  Aabb Bounds;

  std::size_t VertexCount() const { return Positions.size(); }
  std::size_t TriangleCount() const { return Indices.size() / 3; }

  // Appends a vertex and returns its index.
  std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
  // Appends one triangle in our winding (counter-clockwise seen from the front).
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Unit front normal of triangle `t` from its corners (zero for a degenerate one).
  Vec3 FaceNormal(std::size_t t) const;
  // Recomputes Bounds from the positions.
  void RecalculateBounds();
  // Appends `other` moved by `transform`; a mirroring transform keeps the winding outward.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1.f));
  void Clear();
};

}  // namespace eng
