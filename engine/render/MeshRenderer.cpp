/*
 * Picks the material a renderer draws with and works out its world bounds afresh on each call,
 * from the mesh's stored Bounds and the current transform.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

const Material& MeshRenderer::ActiveMaterial() const {
  if (_highlighted) return HighlightMaterial ? *HighlightMaterial : *Material::DefaultHighlight();
  return SharedMaterial ? *SharedMaterial : *Material::Default();
}

Aabb MeshRenderer::WorldBounds() const {
  if (!MeshData || MeshData->Bounds.Empty()) return {};
  return TransformBounds(MeshData->Bounds, GetTransform().LocalToWorldMatrix());
}

Aabb TransformBounds(const Aabb& local, const Mat4& m) {
  // An empty box has centre and size zero, so without this it would come out as a point at the
  // transform's position.
  if (local.Empty()) return {};
  const Vec3 centre = Vec3(m * Vec4(local.Center(), 1.f));
  const Vec3 half = local.Size() * 0.5f;
  Vec3 extent(0.f);
  // Sums the absolute axis columns scaled by the half size: a unit cube turned 45 degrees about y
  // reaches 0.707 along x and z.
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(m[axis])) * half[axis];
  Aabb out;
  out.Min = centre - extent;
  out.Max = centre + extent;
  return out;
}

}  // namespace eng
