/*
 * Turns shadows, sprites, particles, lines and UI quads into plain triangles, six vertices per
 * quad, added to the end of the caller's list. Each vertex carries its UnlitMode as a float, so
 * quads of different modes can sit in one list. World shapes work out four corners and pass them
 * to AppendQuad; AppendCanvas writes its vertices directly because UI quads have a colour per
 * corner.
 */
#include "engine/render/UnlitGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Lifted off the ground so the blob wins the depth test against the floor.
constexpr float kShadowLift = 0.01f;
// Uvs centred on zero: length 0 in the middle of the quad, 1 at the middle of each edge.
constexpr Vec2 kDiscUv[4] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};

// Direction from a point towards the viewer. It is the same everywhere for an orthographic camera,
// and a point at the camera itself falls back to that too, avoiding a division by zero.
Vec3 Facing(const CameraView& camera, const Vec3& at) {
  if (camera.Orthographic) return -camera.Forward;
  const Vec3 d = camera.Position - at;
  const float len = glm::length(d);
  return len > 1e-6f ? d / len : -camera.Forward;
}

}  // namespace

// Corners must go round the outline in order, as the two triangles share the diagonal from 0 to 2.
void AppendQuad(std::vector<UnlitVertex>& out, const Vec3 (&c)[4], const Vec2 (&uv)[4], const Vec4& color,
                UnlitMode mode) {
  const float m = static_cast<float>(mode);
  for (const int i : {0, 1, 2, 0, 2, 3}) out.push_back({c[i], uv[i], color, m});
}

void AppendShadows(const std::vector<ShadowBlob>& shadows, float strength, float fadeHeight,
                   std::vector<UnlitVertex>& out) {
  for (const ShadowBlob& s : shadows) {
    // With fadeHeight 3, a caster at height 1.5 has fade 0.5, so its blob keeps 0.85 of its radius
    // and half its strength. A fadeHeight of 0 or less turns fading off.
    const float fade = fadeHeight > 0.f ? 1.f - Clamp01(s.Height / fadeHeight) : 1.f;
    if (fade <= 0.f || s.Radius <= 0.f) continue;
    // A rising caster's blob also shrinks a little, as a real shadow softens.
    const float r = s.Radius * (0.7f + 0.3f * fade);
    const Vec3 c = s.Center + Vec3(0.f, kShadowLift, 0.f);
    const Vec3 corners[4] = {c + Vec3(-r, 0.f, -r), c + Vec3(r, 0.f, -r), c + Vec3(r, 0.f, r),
                             c + Vec3(-r, 0.f, r)};
    AppendQuad(out, corners, kDiscUv, {0.f, 0.f, 0.f, strength * fade}, UnlitMode::Shadow);
  }
}

void AppendSprites(const std::vector<SpriteDraw>& sprites, const CameraView& camera,
                   std::vector<UnlitVertex>& out) {
  for (const SpriteDraw& s : sprites) {
    // Billboards span the camera's axes; other sprites bring their half extents as ready-made
    // vectors.
    const Vec3 hx = s.Billboard ? camera.Right * s.HalfSize.x : s.HalfX;
    const Vec3 hy = s.Billboard ? camera.Up * s.HalfSize.y : s.HalfY;
    const Vec3 corners[4] = {s.Center - hx - hy, s.Center + hx - hy, s.Center + hx + hy, s.Center - hx + hy};
    const Vec2 uvs[4] = {{s.Uv.x, s.Uv.y}, {s.Uv.z, s.Uv.y}, {s.Uv.z, s.Uv.w}, {s.Uv.x, s.Uv.w}};
    AppendQuad(out, corners, uvs, s.Color, s.Textured ? UnlitMode::Sprites : UnlitMode::White);
  }
}

void AppendDots(const std::vector<ParticleDot>& dots, const CameraView& camera,
                std::vector<UnlitVertex>& out) {
  for (const ParticleDot& d : dots) {
    if (d.Size <= 0.f) continue;
    const Vec3 hx = camera.Right * (d.Size * 0.5f);
    const Vec3 hy = camera.Up * (d.Size * 0.5f);
    const Vec3 corners[4] = {d.Position - hx - hy, d.Position + hx - hy, d.Position + hx + hy,
                             d.Position - hx + hy};
    AppendQuad(out, corners, kDiscUv, d.Color, UnlitMode::Dot);
  }
}

void AppendLines(const RenderFrame& frame, const CameraView& camera, std::vector<UnlitVertex>& out) {
  for (const LineDraw& line : frame.Lines) {
    const Vec3* p = frame.LinePoints.data() + line.First;
    const int n = static_cast<int>(line.Count);
    if (n < 2) continue;
    // Makes neighbours valid past the ends: with 4 points, index -1 is point 3 on a loop and point
    // 0 on an open line.
    const auto at = [&](int i) { return p[line.Loop ? (i + n) % n : std::clamp(i, 0, n - 1)]; };
    // Offset of the strip's edge from each point: across the line, in the view plane.
    const auto side = [&](int i) {
      // Taken from neighbour to neighbour, so at a bend the edge follows the average direction of
      // both segments.
      Vec3 tangent = at(i + 1) - at(i - 1);
      // The neighbours coincide when a line doubles back or a loop has two points; the next
      // segment then gives the direction.
      if (glm::dot(tangent, tangent) < 1e-12f) tangent = at(i + 1) - at(i);
      Vec3 s = glm::cross(tangent, Facing(camera, at(i)));
      const float len = glm::length(s);
      // A line running straight at the viewer has no cross direction, so the camera's right stands
      // in.
      s = len > 1e-6f ? s / len : camera.Right;
      return s * (line.Width * 0.5f);
    };
    // A loop has one more segment, from the last point back to the first: 4 points make 4
    // segments, against 3 when open.
    const int segments = line.Loop ? n : n - 1;
    Vec3 s0 = side(0);
    for (int i = 0; i < segments; ++i) {
      const Vec3 a = at(i), b = at(i + 1);
      const Vec3 s1 = side(i + 1);
      const Vec3 corners[4] = {a - s0, b - s1, b + s1, a + s0};
      const Vec2 uvs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
      AppendQuad(out, corners, uvs, line.Color, UnlitMode::White);
      // Reusing the offset makes adjoining quads share an edge, so the strip has no gaps at bends.
      s0 = s1;
    }
  }
}

void AppendCanvas(const UiCanvasDraw& canvas, std::vector<UnlitVertex>& out) {
  out.reserve(out.size() + canvas.quads.size() * 6);
  for (const UiQuad& q : canvas.quads) {
    const UnlitMode mode = q.texture == TextureSlot::Sprites ? UnlitMode::Sprites
                           : q.texture == TextureSlot::Font  ? UnlitMode::Font
                                                             : UnlitMode::White;
    const float m = static_cast<float>(mode);
    for (const int i : {0, 1, 2, 0, 2, 3}) out.push_back({q.v[i].position, q.v[i].uv, q.v[i].color, m});
  }
}

}  // namespace eng
