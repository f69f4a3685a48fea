// Walks the current world once a frame into a RenderFrame: cameras, the light,
// mesh renderers grouped into instanced batches per (mesh, material, shadow
// receiving), blob shadow casters, sprites, lines, particles and UI canvases.
// Headless and GL-free; the backend only draws what it finds here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSources.h"

namespace eng {

class MeshRenderer;

class RenderCollector {
 public:
  RenderCollector();

  void SetSources(RenderSources sources) { _sources = std::move(sources); }
  const RenderSources& Sources() const { return _sources; }

  // Refills `frame` from the current world (needs an Engine).
  void Collect(RenderFrame& frame);

 private:
  struct BatchKey {
    const Mesh* mesh;
    const Material* material;
    bool receive;
    bool operator==(const BatchKey&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const BatchKey& k) const;
  };
  // An instance made in the one pass over the renderers, waiting for its place in its batch.
  struct Pending {
    MeshInstance instance;
    std::uint32_t batch;
  };

  void CollectCameras(RenderFrame& frame) const;
  void CollectLight(RenderFrame& frame) const;
  void CollectMeshes(RenderFrame& frame);
  void CollectSprites(RenderFrame& frame);
  void CollectLines(RenderFrame& frame) const;
  void CollectParticles(RenderFrame& frame);
  void CollectUi(RenderFrame& frame) const;

  RenderSources _sources;
  std::shared_ptr<const Mesh> _cube;  // for cube particles
  std::unordered_map<BatchKey, std::uint32_t, KeyHash> _batchOf;
  std::vector<Pending> _pending;
  std::vector<std::uint32_t> _cursor;
  std::vector<std::uint32_t> _order;  // pending instances by their place in the frame
  std::unordered_set<std::string> _warnedSprites;
};

}  // namespace eng
