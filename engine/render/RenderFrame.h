// Everything one frame draws, gathered from the world with no GL in it: the
// collector fills it, the backend draws it. Positions are world space; the
// vectors keep their memory from frame to frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawData.h"
#include "engine/render/Mesh.h"

namespace eng {

class Material;

struct CameraView {
  Mat4 View{1.f};
  Mat4 Projection{1.f};
  Mat4 ViewProjection{1.f};
  Vec3 Position{0.f};
  Vec3 Right{1.f, 0.f, 0.f};  // billboards and lines turn to these
  Vec3 Up{0.f, 1.f, 0.f};
  Vec3 Forward{0.f, 0.f, 1.f};
  Vec4 Background{0.f, 0.f, 0.f, 1.f};
  bool Orthographic = false;
};

struct LightData {
  Vec3 Direction{0.f, -1.f, 0.f};  // the way the light travels (unit)
  Vec3 Color{1.f};
  float Intensity = 1.f;
  Vec3 Ambient{0.5f};
};

struct MeshInstance {
  Mat4 Model{1.f};
  Vec4 Color{1.f};  // material colour times the renderer's tint
  float Flash = 0.f;
};

// Instances [First, First + Count) of Instances share a mesh and material.
struct MeshBatch {
  std::shared_ptr<const Mesh> MeshPtr;
  const Material* MaterialPtr = nullptr;  // null for particle cubes; valid during the frame only
  Vec3 Emission{0.f};
  bool ReceiveShadows = true;
  bool Transparent = false;  // some instance has alpha below one
  std::uint32_t First = 0;
  std::uint32_t Count = 0;
};

// A soft dark disc on the ground plane under a caster.
struct ShadowBlob {
  Vec3 Center{0.f};  // y is RenderSettings::ShadowGroundHeight
  float Radius = 0.f;
  float Height = 0.f;  // of the caster's lowest point above the ground plane
};

struct SpriteDraw {
  Vec3 Center{0.f};
  Vec3 HalfX{0.5f, 0.f, 0.f};   // half the width along the sprite's right, scaled
  Vec3 HalfY{0.f, 0.5f, 0.f};   // half the height along its up
  Vec2 HalfSize{0.5f};          // billboards: half extents along the camera's axes
  Vec4 Uv{0.f, 0.f, 1.f, 1.f};  // min (x, y), max (z, w) in the sprite atlas
  Vec4 Color{1.f};
  bool Billboard = false;
  bool Textured = false;  // false: a plain colour quad
};

// Points [First, First + Count) of LinePoints.
struct LineDraw {
  std::uint32_t First = 0;
  std::uint32_t Count = 0;
  float Width = 0.1f;
  Vec4 Color{1.f};
  bool Loop = false;
};

struct ParticleDot {
  Vec3 Position{0.f};
  float Size = 0.f;
  Vec4 Color{1.f};
};

struct RenderFrame {
  int Width = 1;  // screen pixels
  int Height = 1;
  Vec4 ClearColor{0.f, 0.f, 0.f, 1.f};  // the main camera's background
  std::vector<CameraView> Cameras;      // in draw order
  LightData Light;
  std::vector<MeshInstance> Instances;
  std::vector<MeshBatch> Batches;  // first-seen order; particle cubes last
  std::vector<ShadowBlob> Shadows;
  std::vector<SpriteDraw> Sprites;
  std::vector<Vec3> LinePoints;
  std::vector<LineDraw> Lines;
  std::vector<ParticleDot> Dots;
  std::vector<UiCanvasDraw> WorldCanvases;   // by sort order
  std::vector<UiCanvasDraw> ScreenCanvases;  // by sort order, drawn last

  // Empties every list, keeping the memory.
  void Clear();
};

}  // namespace eng
