/*
 * Refills a RenderFrame from the current world, one kind of drawable after another. Renderers and
 * lights come from the per-type RenderList, and those belonging to another world are passed over.
 * Meshes must be collected before particles: the mesh step numbers its instances from zero, and
 * the particle step then appends its cubes to the same instance and batch lists. Sprite lookup and
 * UI canvases come through optional callbacks in _sources. The batching scratch lists are members
 * reused between calls, so one collector can't run two collections at once.
 */
#include "engine/render/RenderCollector.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

// Worlds are told apart by address.
template <class T>
bool InWorld(const T& c, const World& world) {
  return &c.GetGameObject().GetWorld() == &world;
}

// Casters below this height make no blob (a flat floor tile is not a caster).
constexpr float kMinCasterHeight = 1e-3f;
// A blob reaches half again past the footprint's half diagonal, so it shows around the caster.
constexpr float kBlobReach = 0.75f;

}  // namespace

// Size, clear colour and light are left alone. Collect sets the size and light anew on each call.
void RenderFrame::Clear() {
  Cameras.clear();
  Instances.clear();
  Batches.clear();
  Shadows.clear();
  Sprites.clear();
  LinePoints.clear();
  Lines.clear();
  Dots.clear();
  WorldCanvases.clear();
  ScreenCanvases.clear();
}

// The multiplication keeps equal or neighbouring addresses from cancelling out in the xor. A
// collision costs only time, since BatchKey's equality decides.
std::size_t RenderCollector::KeyHash::operator()(const BatchKey& k) const {
  const std::size_t a = std::hash<const void*>{}(k.mesh);
  const std::size_t b = std::hash<const void*>{}(k.material);
  return a ^ (b * 0x9e3779b97f4a7c15ull) ^ static_cast<std::size_t>(k.receive);
}

// One box of the default size serves all cube particles, each scaling it by its own size.
RenderCollector::RenderCollector() : _cube(std::make_shared<const Mesh>(Primitives::Box())) {}

void RenderCollector::Collect(RenderFrame& frame) {
  frame.Clear();
  frame.Width = Screen::Width();
  frame.Height = Screen::Height();
  CollectCameras(frame);
  CollectLight(frame);
  CollectMeshes(frame);
  CollectSprites(frame);
  CollectLines(frame);
  CollectParticles(frame);
  CollectUi(frame);
}

void RenderCollector::CollectCameras(RenderFrame& frame) const {
  for (const Camera* c : Camera::AllCameras()) {
    const Transform& t = c->GetTransform();
    CameraView v;
    v.View = c->ViewMatrix();
    v.Projection = c->ProjectionMatrix();
    v.ViewProjection = v.Projection * v.View;
    v.Position = t.Position();
    v.Right = t.Right();
    v.Up = t.Up();
    v.Forward = t.Forward();
    v.Background = c->BackgroundColor;
    v.Orthographic = c->Orthographic;
    frame.Cameras.push_back(v);
  }
  // Without a main camera the first in the list decides; with no cameras at all the colour of the
  // previous frame stays.
  if (const Camera* main = Camera::Main())
    frame.ClearColor = main->BackgroundColor;
  else if (!frame.Cameras.empty())
    frame.ClearColor = frame.Cameras.front().Background;
}

void RenderCollector::CollectLight(RenderFrame& frame) const {
  const World& world = World::Current();
  LightData& l = frame.Light;
  // Reset first, or the intensity of a light since removed would linger in the reused frame.
  l = LightData{};
  l.Direction =
      glm::normalize(Euler({50.f, -30.f, 0.f}) * Vectors::Forward);  // default: a sun high at the back left
  l.Color = {1.f, 0.97f, 0.9f};
  for (const Light* light : RenderList<Light>::Items()) {
    if (!InWorld(*light, world)) continue;
    l.Direction = glm::normalize(light->GetTransform().Forward());
    l.Color = light->Color;
    l.Intensity = light->Intensity;
    // Only the first light found in this world counts.
    break;
  }
  l.Ambient = RenderSettings::Get().AmbientColor;
}

void RenderCollector::CollectMeshes(RenderFrame& frame) {
  const World& world = World::Current();
  const RenderSettings& settings = RenderSettings::Get();
  _batchOf.clear();
  _pending.clear();

  // One pass over the renderers (scattered in memory, so each is visited once): each one's
  // batch, instance and shadow blob; then the instances are laid out batch after batch.
  for (const MeshRenderer* r : RenderList<MeshRenderer>::Items()) {
    if (!r->MeshData || !InWorld(*r, world)) continue;
    const Material& material = r->ActiveMaterial();
    // Materials are compared by address, so two with equal values still make two batches.
    const BatchKey key{r->MeshData.get(), &material, r->ReceiveShadows};
    // The map holds an index because Batches may move its elements as it grows. The size passed
    // here is the new batch's index, and is ignored if the key is already known.
    auto [it, fresh] = _batchOf.try_emplace(key, static_cast<std::uint32_t>(frame.Batches.size()));
    if (fresh) {
      MeshBatch& b = frame.Batches.emplace_back();
      b.MeshPtr = r->MeshData;
      b.MaterialPtr = &material;
      b.Emission = material.Emission;
      b.ReceiveShadows = r->ReceiveShadows;
    }
    MeshBatch& b = frame.Batches[it->second];
    ++b.Count;
    // A single see-through instance marks the whole batch transparent. The margin below one
    // absorbs rounding.
    if (material.BaseColor.a * r->Tint.a < 0.999f) b.Transparent = true;
    const Mat4& model = r->GetTransform().LocalToWorldMatrix();
    _pending.push_back({{model, material.BaseColor * r->Tint, material.Flash()}, it->second});

    // Placed after the instance is queued, so a renderer that casts no shadow is still drawn.
    if (!r->CastShadows) continue;
    const Aabb bounds = TransformBounds(r->MeshData->Bounds, model);
    const Vec3 size = bounds.Size();
    const float ground = settings.ShadowGroundHeight;
    // A caster wholly under the ground plane makes no blob; one that straddles it counts as height
    // 0.
    if (bounds.Empty() || size.y < kMinCasterHeight || bounds.Max.y < ground) continue;
    const float height = std::max(0.f, bounds.Min.y - ground);
    if (height >= settings.ShadowFadeHeight) continue;
    // The radius uses the full diagonal: a 1 x 1 footprint gives 0.75 * 1.414, about 1.06, against
    // a half diagonal of 0.71.
    const Vec3 centre = bounds.Center();
    frame.Shadows.push_back(
        {{centre.x, ground, centre.z}, kBlobReach * std::sqrt(size.x * size.x + size.z * size.z), height});
  }

  // Running totals give each batch its range: counts 2, 3, 1 yield First 0, 2, 5 and next 6.
  _cursor.assign(frame.Batches.size(), 0);
  std::uint32_t next = 0;
  for (std::size_t i = 0; i < frame.Batches.size(); ++i) {
    frame.Batches[i].First = next;
    _cursor[i] = next;
    next += frame.Batches[i].Count;
  }
  // Each instance's place, then the instances appended in place order (no blank instances made first).
  _order.resize(_pending.size());
  // A counting sort that keeps the renderers' order within a batch. Pending batches 0, 1, 0 start
  // with cursors 0 and 2 and give _order = {0, 2, 1}.
  for (std::uint32_t i = 0; i < _pending.size(); ++i) _order[_cursor[_pending[i].batch]++] = i;
  frame.Instances.reserve(next);
  for (const std::uint32_t i : _order) frame.Instances.push_back(_pending[i].instance);
}

void RenderCollector::CollectSprites(RenderFrame& frame) {
  const World& world = World::Current();
  for (const SpriteRenderer* s : RenderList<SpriteRenderer>::Items()) {
    if (!InWorld(*s, world)) continue;
    const Transform& t = s->GetTransform();
    const Vec3 scale = t.LossyScale();
    SpriteDraw d;
    d.Center = t.Position();
    // The half vectors keep the sign of the scale, so a negative one mirrors the sprite, while
    // HalfSize takes the absolute value.
    d.HalfX = t.Right() * (s->Size.x * scale.x * 0.5f);
    d.HalfY = t.Up() * (s->Size.y * scale.y * 0.5f);
    d.HalfSize = {std::abs(s->Size.x * scale.x) * 0.5f, std::abs(s->Size.y * scale.y) * 0.5f};
    d.Color = s->Color;
    d.Billboard = s->Billboard;
    if (!s->SpriteName.empty()) {
      std::optional<Vec4> uv;
      // With no lookup set, a named sprite is treated as not found. An empty name is a plain quad
      // by choice and gives no warning.
      if (_sources.FindSprite) uv = _sources.FindSprite(s->SpriteName);
      if (uv) {
        d.Uv = *uv;
        d.Textured = true;
      } else if (_warnedSprites.insert(s->SpriteName).second) {
        // Logged once per name for the collector's lifetime, as the set is not emptied between
        // frames.
        Log::Warning("SpriteRenderer: no sprite '" + s->SpriteName + "' in the atlas; drawing a plain quad");
      }
    }
    frame.Sprites.push_back(d);
  }
}

void RenderCollector::CollectLines(RenderFrame& frame) const {
  const World& world = World::Current();
  for (const LineRenderer* l : RenderList<LineRenderer>::Items()) {
    if (l->Points.size() < 2 || !InWorld(*l, world)) continue;
    LineDraw d;
    // Must be read before the points are appended, as it marks where this line's range begins.
    d.First = static_cast<std::uint32_t>(frame.LinePoints.size());
    d.Count = static_cast<std::uint32_t>(l->Points.size());
    d.Width = l->Width;
    d.Color = l->Color;
    d.Loop = l->Loop;
    if (l->UseWorldSpace) {
      frame.LinePoints.insert(frame.LinePoints.end(), l->Points.begin(), l->Points.end());
    } else {
      const Mat4& m = l->GetTransform().LocalToWorldMatrix();
      for (const Vec3& p : l->Points) frame.LinePoints.push_back(Vec3(m * Vec4(p, 1.f)));
    }
    frame.Lines.push_back(d);
  }
}

void RenderCollector::CollectParticles(RenderFrame& frame) {
  const World& world = World::Current();
  MeshBatch cubes;
  cubes.MeshPtr = _cube;
  // Cubes of all systems go in one after another from here, so one batch covers them; dots go to
  // their own list and don't break the range.
  cubes.First = static_cast<std::uint32_t>(frame.Instances.size());
  for (const ParticleSystem* ps : RenderList<ParticleSystem>::Items()) {
    if (!InWorld(*ps, world)) continue;
    for (const Particle& p : ps->Particles()) {
      const Vec4 color = ps->ColorOf(p);
      const float size = ps->SizeOf(p);
      if (ps->Look == ParticleLook::Dot) {
        frame.Dots.push_back({p.Position, size, color});
        continue;
      }
      MeshInstance& inst = frame.Instances.emplace_back();
      // Applied right to left: scale, spin, then move, so a cube turns about its own centre.
      // SpinSpeed is in degrees: speed 90 at age 2 gives 180 degrees.
      inst.Model = glm::translate(Mat4(1.f), p.Position) *
                   glm::mat4_cast(glm::angleAxis(p.SpinSpeed * p.Age * kDeg2Rad, p.SpinAxis)) *
                   glm::scale(Mat4(1.f), Vec3(size));
      inst.Color = color;
      if (color.a < 0.999f) cubes.Transparent = true;
      ++cubes.Count;
    }
  }
  if (cubes.Count > 0) frame.Batches.push_back(std::move(cubes));
}

void RenderCollector::CollectUi(RenderFrame& frame) const {
  if (!_sources.CollectUi) return;
  // Canvases are moved out of the returned list, so its elements must not be relied on afterwards.
  for (UiCanvasDraw& canvas : _sources.CollectUi())
    (canvas.worldSpace ? frame.WorldCanvases : frame.ScreenCanvases).push_back(std::move(canvas));
  const auto bySort = [](const UiCanvasDraw& a, const UiCanvasDraw& b) { return a.sortOrder < b.sortOrder; };
  // A stable sort keeps canvases of equal sortOrder in the order the source gave them.
  std::stable_sort(frame.WorldCanvases.begin(), frame.WorldCanvases.end(), bySort);
  std::stable_sort(frame.ScreenCanvases.begin(), frame.ScreenCanvases.end(), bySort);
}

}  // namespace eng
