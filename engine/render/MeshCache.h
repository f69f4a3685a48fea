// Hands out one shared, immutable mesh per primitive kind and parameters, so
// a hundred crates on the board share one box. Meshes live while the cache or
// any holder keeps them.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace eng {

enum class PrimitiveKind { Box, RoundedBox, Sphere, Cylinder, Cone, Capsule, Quad, Plane };

// What a cached mesh was built from; unused slots stay zero.
struct MeshKey {
  PrimitiveKind Kind = PrimitiveKind::Box;
  std::array<float, 4> Sizes{};  // in the order the builder takes them (RoundedBox: x, y, z, radius)
  std::array<int, 3> Counts{};
  bool operator==(const MeshKey&) const = default;
};

class MeshCache {
 public:
  using MeshPtr = std::shared_ptr<const Mesh>;

  // Same parameters as the Primitives functions of the same names.
  MeshPtr Box(const Vec3& size = Vectors::One);
  MeshPtr RoundedBox(const Vec3& size = Vectors::One, float radius = 0.1f, int segments = 3);
  MeshPtr RoundedBox(const Vec3& size, float radius, glm::ivec3 segments);
  MeshPtr Sphere(float radius = 0.5f, int rings = 16, int segments = 32);
  MeshPtr Cylinder(float radius = 0.5f, float height = 1.f, int segments = 32);
  MeshPtr Cone(float radius = 0.5f, float height = 1.f, int segments = 32);
  MeshPtr Capsule(float radius = 0.25f, float height = 1.f, int segments = 32);
  MeshPtr Quad(const Vec2& size = Vec2(1.f));
  MeshPtr Plane(const Vec2& size = Vec2(1.f), int subdivisions = 1);
  // The mesh for a key, built on first use.
  MeshPtr Get(const MeshKey& key);

  std::size_t Size() const { return _meshes.size(); }
  // Forgets every mesh; holders keep theirs alive.
  void Clear() { _meshes.clear(); }

 private:
  struct KeyHash {
    std::size_t operator()(const MeshKey& k) const;
  };
  std::unordered_map<MeshKey, MeshPtr, KeyHash> _meshes;
};

}  // namespace eng
