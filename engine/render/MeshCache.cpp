/*
 * Turns shape parameters into a key and returns the mesh stored under it, building it on a miss.
 * The shape methods only fill a MeshKey and pass it to Get, which normalises zeros, looks the key
 * up and calls Build if needed. The slot order they use must match the order in which Build reads
 * the slots, since nothing else ties the two together.
 */
#include "engine/render/MeshCache.h"

#include <cstdint>

#include "engine/render/Primitives.h"

namespace eng {
namespace {

Mesh Build(const MeshKey& k) {
  const auto& s = k.Sizes;
  const auto& c = k.Counts;
  switch (k.Kind) {
    case PrimitiveKind::Box:
      return Primitives::Box({s[0], s[1], s[2]});
    case PrimitiveKind::RoundedBox:
      return Primitives::RoundedBox({s[0], s[1], s[2]}, s[3], glm::ivec3(c[0], c[1], c[2]));
    case PrimitiveKind::Sphere:
      return Primitives::Sphere(s[0], c[0], c[1]);
    case PrimitiveKind::Cylinder:
      return Primitives::Cylinder(s[0], s[1], c[0]);
    case PrimitiveKind::Cone:
      return Primitives::Cone(s[0], s[1], c[0]);
    case PrimitiveKind::Capsule:
      return Primitives::Capsule(s[0], s[1], c[0]);
    case PrimitiveKind::Quad:
      return Primitives::Quad({s[0], s[1]});
    case PrimitiveKind::Plane:
      return Primitives::Plane({s[0], s[1]}, c[0]);
  }
  // Reached only for a value outside the enum. Leaving out a default label lets compilers warn
  // about a kind without a case.
  return {};
}

// -0 and +0 build the same mesh, so they share one entry.
float Canon(float v) { return v == 0.f ? 0.f : v; }

}  // namespace

// Mixes the kind, then each size and count in order, in the style of FNV-1a. It hashes the bits of
// the floats, and -0 and +0 compare equal but differ in bits, so keys must pass through Canon
// first.
std::size_t MeshCache::KeyHash::operator()(const MeshKey& k) const {
  std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(k.Kind);
  auto mix = [&h](std::uint32_t v) { h = (h ^ v) * 1099511628211ull; };
  // (the builtin: emscripten's libc++ has no std::bit_cast)
  for (float s : k.Sizes) mix(__builtin_bit_cast(std::uint32_t, s));
  for (int c : k.Counts) mix(static_cast<std::uint32_t>(c));
  return static_cast<std::size_t>(h);
}

MeshCache::MeshPtr MeshCache::Get(const MeshKey& key) {
  MeshKey k = key;
  // Only zeros are normalised. Sizes of -1 and 1 build the same box but get separate entries,
  // because the sign is dropped later, in Primitives.
  for (float& s : k.Sizes) s = Canon(s);
  auto it = _meshes.find(k);
  if (it != _meshes.end()) return it->second;
  auto mesh = std::make_shared<const Mesh>(Build(k));
  // Stores `k`, not `key`: an entry hashed with -0 would not be found by later lookups.
  _meshes.emplace(k, mesh);
  return mesh;
}

MeshCache::MeshPtr MeshCache::Box(const Vec3& size) {
  return Get({PrimitiveKind::Box, {size.x, size.y, size.z, 0.f}, {}});
}

MeshCache::MeshPtr MeshCache::RoundedBox(const Vec3& size, float radius, int segments) {
  // A single count becomes three equal ones, so 3 and (3, 3, 3) share an entry.
  return RoundedBox(size, radius, glm::ivec3(segments));
}

MeshCache::MeshPtr MeshCache::RoundedBox(const Vec3& size, float radius, glm::ivec3 segments) {
  return Get(
      {PrimitiveKind::RoundedBox, {size.x, size.y, size.z, radius}, {segments.x, segments.y, segments.z}});
}

MeshCache::MeshPtr MeshCache::Sphere(float radius, int rings, int segments) {
  return Get({PrimitiveKind::Sphere, {radius, 0.f, 0.f, 0.f}, {rings, segments, 0}});
}

// Cylinder, Cone and Capsule fill the same slots; Kind alone keeps equal parameters apart.
MeshCache::MeshPtr MeshCache::Cylinder(float radius, float height, int segments) {
  return Get({PrimitiveKind::Cylinder, {radius, height, 0.f, 0.f}, {segments, 0, 0}});
}

MeshCache::MeshPtr MeshCache::Cone(float radius, float height, int segments) {
  return Get({PrimitiveKind::Cone, {radius, height, 0.f, 0.f}, {segments, 0, 0}});
}

MeshCache::MeshPtr MeshCache::Capsule(float radius, float height, int segments) {
  return Get({PrimitiveKind::Capsule, {radius, height, 0.f, 0.f}, {segments, 0, 0}});
}

MeshCache::MeshPtr MeshCache::Quad(const Vec2& size) {
  return Get({PrimitiveKind::Quad, {size.x, size.y, 0.f, 0.f}, {}});
}

MeshCache::MeshPtr MeshCache::Plane(const Vec2& size, int subdivisions) {
  return Get({PrimitiveKind::Plane, {size.x, size.y, 0.f, 0.f}, {subdivisions, 0, 0}});
}

}  // namespace eng
