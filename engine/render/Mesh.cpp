/*
 * Fills and edits a mesh held as parallel arrays: position, normal and uv of a vertex share one
 * index, and Indices names vertices in threes. AddVertex and AddTriangle leave Bounds alone, so
 * code that builds with them calls RecalculateBounds at the end. Append widens Bounds itself as it
 * goes.
 */
#include "engine/render/Mesh.h"

#include <cassert>

namespace eng {

void Aabb::Add(const Vec3& p) {
  Min = glm::min(Min, p);
  Max = glm::max(Max, p);
}

std::uint32_t Mesh::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  Positions.push_back(position);
  Normals.push_back(normal);
  Uvs.push_back(uv);
  return static_cast<std::uint32_t>(Positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  assert(a < Positions.size() && b < Positions.size() && c < Positions.size() &&
         "AddTriangle: add the vertices before the triangle that uses them");
  Indices.insert(Indices.end(), {a, b, c});
}

// For a = (0,0,0), b = (1,0,0), c = (0,1,0) this gives (0,0,-1). `t` must be below
// TriangleCount(); it is not checked.
Vec3 Mesh::FaceNormal(std::size_t t) const {
  const Vec3& a = Positions[Indices[t * 3]];
  const Vec3& b = Positions[Indices[t * 3 + 1]];
  const Vec3& c = Positions[Indices[t * 3 + 2]];
  const Vec3 n = glm::cross(c - a, b - a);
  const float len = glm::length(n);
  return len > 0.f ? n / len : Vec3(0.f);
}

void Mesh::RecalculateBounds() {
  // Add only widens the box, so it has to start empty or removed points would still count.
  Bounds = {};
  for (const Vec3& p : Positions) Bounds.Add(p);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  // Taken before any vertex is added: with 24 vertices here, index 3 of `other` becomes 27.
  const auto base = static_cast<std::uint32_t>(Positions.size());
  const glm::mat3 linear(transform);
  // The inverse transpose keeps normals perpendicular under uneven scale; it needs a transform
  // with no zero scale.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  for (std::size_t i = 0; i < other.Positions.size(); ++i) {
    const Vec3 p = Vec3(transform * Vec4(other.Positions[i], 1.f));
    const Vec3 n = glm::normalize(normalMatrix * other.Normals[i]);
    Bounds.Add(p);
    AddVertex(p, n, other.Uvs[i]);
  }
  // A mirror turns counter-clockwise into clockwise; swap two corners to undo it.
  const bool mirrored = glm::determinant(linear) < 0.f;
  // Written as t + 2 < size because size - 2 would wrap around for an empty list.
  for (std::size_t t = 0; t + 2 < other.Indices.size(); t += 3) {
    const std::uint32_t a = other.Indices[t] + base;
    const std::uint32_t b = other.Indices[t + 1] + base;
    const std::uint32_t c = other.Indices[t + 2] + base;
    if (mirrored) {
      Indices.insert(Indices.end(), {a, c, b});
    } else {
      Indices.insert(Indices.end(), {a, b, c});
    }
  }
}

void Mesh::Clear() {
  Positions.clear();
  Normals.clear();
  Uvs.clear();
  Indices.clear();
  Bounds = {};
}

}  // namespace eng
