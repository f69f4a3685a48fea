// GPU copies of CPU meshes, made on first draw and dropped once the last
// holder of the CPU mesh lets go. Each mesh gets a vertex array with its
// positions and normals; the instance attributes are pointed per batch.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/platform/gl/GlApi.h"
#include "engine/render/Mesh.h"

namespace eng::gl {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  GLsizei indexCount = 0;
};

class GlMeshes {
 public:
  GlMeshes() = default;
  ~GlMeshes() { Clear(); }
  GlMeshes(const GlMeshes&) = delete;
  GlMeshes& operator=(const GlMeshes&) = delete;

  // The GPU copy of `mesh`, uploaded now if new.
  const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees copies whose CPU mesh is gone.
  void Purge();
  void Clear();
  std::size_t Size() const { return _meshes.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> owner;
    GpuMesh gpu;
  };
  static GpuMesh Upload(const Mesh& mesh);
  static void Free(GpuMesh& gpu);

  std::unordered_map<const Mesh*, Entry> _meshes;
};

}  // namespace eng::gl
