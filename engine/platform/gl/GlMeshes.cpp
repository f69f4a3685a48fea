/*
 * Caches a vertex array and two buffers per CPU mesh, keyed by the mesh's address. Get uploads on
 * a miss, Purge sweeps out entries whose mesh has died, and Clear, which the destructor also runs,
 * frees the rest. The GL context must be current for all three.
 */
#include "engine/platform/gl/GlMeshes.h"

#include <vector>

namespace eng::gl {

const GpuMesh& GlMeshes::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, fresh] = _meshes.try_emplace(mesh.get());
  Entry& e = it->second;
  // A new mesh may reuse a dead one's address: the weak owner tells them apart.
  if (!fresh && e.owner.lock() != mesh) {
    Free(e.gpu);
    fresh = true;
  }
  if (fresh) {
    e.owner = mesh;
    e.gpu = Upload(*mesh);
  }
  // The reference survives later insertions, even a rehash, but not a Purge or Clear that erases
  // the entry.
  return e.gpu;
}

void GlMeshes::Purge() {
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    if (it->second.owner.expired()) {
      Free(it->second.gpu);
      it = _meshes.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshes::Clear() {
  for (auto& [mesh, e] : _meshes) Free(e.gpu);
  _meshes.clear();
}

GpuMesh GlMeshes::Upload(const Mesh& mesh) {
  GpuMesh gpu;
  std::vector<float> interleaved;
  interleaved.reserve(mesh.VertexCount() * 6);
  for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
    const Vec3& p = mesh.Positions[i];
    // A vertex without a normal gets one pointing up, so the layout stays at six floats.
    const Vec3 n = i < mesh.Normals.size() ? mesh.Normals[i] : Vec3(0.f, 1.f, 0.f);
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = 6 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  // The stride is 24 bytes, and the normal starts 12 bytes in, after the three position floats.
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glGenBuffers(1, &gpu.indices);
  // The vertex array records this binding, so it must be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
               mesh.Indices.data(), GL_STATIC_DRAW);
  gpu.indexCount = static_cast<GLsizei>(mesh.Indices.size());
  glBindVertexArray(0);
  return gpu;
}

void GlMeshes::Free(GpuMesh& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vertices) glDeleteBuffers(1, &gpu.vertices);
  if (gpu.indices) glDeleteBuffers(1, &gpu.indices);
  // Zeroed names make a second Free do nothing.
  gpu = {};
}

}  // namespace eng::gl
