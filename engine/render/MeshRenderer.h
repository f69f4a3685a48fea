// Draws a shared mesh with a material at its object's transform. Renderers
// sharing a mesh and material are drawn together in one instanced batch.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"

namespace eng {

class MeshRenderer final : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
      : MeshData(std::move(mesh)), SharedMaterial(std::move(material)) {}
  ~MeshRenderer() override { RenderList<MeshRenderer>::Remove(this); }

  std::shared_ptr<const Mesh> MeshData;      // nothing is drawn while null
  std::shared_ptr<Material> SharedMaterial;  // null draws Material::Default()
  // Swapped in while highlighted; null uses Material::DefaultHighlight().
  std::shared_ptr<Material> HighlightMaterial;
  Vec4 Tint{1.f};  // multiplies the material colour for this renderer alone
  bool CastShadows = true;
  bool ReceiveShadows = true;  // false: drawn over the blob shadows

  void SetHighlighted(bool highlighted) { _highlighted = highlighted; }
  bool Highlighted() const { return _highlighted; }
  // The material drawn this frame: the highlight while highlighted, else the shared one.
  const Material& ActiveMaterial() const;
  // The mesh's bounds moved into the world (empty without a mesh).
  Aabb WorldBounds() const;

  void OnEnable() override { RenderList<MeshRenderer>::Add(this); }
  void OnDisable() override { RenderList<MeshRenderer>::Remove(this); }

 private:
  friend class RenderList<MeshRenderer>;
  int _listSlot = -1;
  bool _highlighted = false;
};

// Axis-aligned bounds of `local` after `m` moves it (they grow to hold a rotated box).
Aabb TransformBounds(const Aabb& local, const Mat4& m);

}  // namespace eng
