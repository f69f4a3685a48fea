/*
 * Draws a visual as a flat front view and stores it as a sprite. The tree of parts is flattened
 * into 2D shapes, sorted from far to near and scaled to fit the square, then each pixel averages a
 * grid of samples. The sprite lookup comes first, so an entry's picture is drawn only when the
 * atlas has neither its named icon nor an earlier drawing.
 */
#include "game/templates/VisualIcon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/PrefabData.h"

namespace mk {
namespace {

// One flat shape of the front view, in model units.
struct Shape2D {
  VisualShape shape;
  eng::Vec2 centre;
  eng::Vec2 half;
  eng::Vec3 color;
};

// Offsets add up down the tree, but a parent's size does not scale its parts, matching how the 3D
// model nests. Both lists grow together, so index i means the same shape in each.
void Flatten(const Visual& v, eng::Vec3 origin, std::vector<Shape2D>& out, std::vector<float>& depth) {
  const eng::Vec3 at = origin + v.offset;
  out.push_back({v.shape, {at.x, at.y}, {v.size.x * 0.5f, v.size.y * 0.5f}, v.color});
  depth.push_back(at.z);
  for (const Visual& part : v.parts) Flatten(part, at, out, depth);
}

// Inside test for a point in the shape's own frame (-1..1 on both axes).
bool Inside(VisualShape shape, float x, float y, eng::Vec2 half) {
  // Coordinates are already divided by the half size; the rounded shapes multiply it back in so
  // their corners stay circular on a stretched shape.
  switch (shape) {
    case VisualShape::Sphere:
      return x * x + y * y <= 1.f;
    case VisualShape::Cone:
      // The allowed half width is 1 at the base, 0.5 at mid-height and 0 at the tip.
      return y >= -1.f && y <= 1.f && std::abs(x) <= (1.f - y) * 0.5f;  // point up
    case VisualShape::Capsule: {
      // A stadium: the rounded ends take the width as their diameter.
      const float r = std::min(half.x, half.y);
      const float px = std::abs(x) * half.x, py = std::abs(y) * half.y;
      const float cx = std::max(0.f, px - (half.x - r)), cy = std::max(0.f, py - (half.y - r));
      return cx * cx + cy * cy <= r * r;
    }
    case VisualShape::RoundedBox: {
      // A point is measured from the inner rectangle left after taking the radius off each side,
      // so only corners are cut. Halves of 0.4 give a radius of 0.1.
      const float r = 0.25f * std::min(half.x, half.y);
      const float px = std::abs(x) * half.x, py = std::abs(y) * half.y;
      const float cx = std::max(0.f, px - (half.x - r)), cy = std::max(0.f, py - (half.y - r));
      return cx * cx + cy * cy <= r * r;
    }
    case VisualShape::Box:
    // Seen from the side, a cylinder's outline is a plain rectangle.
    case VisualShape::Cylinder:
      return std::abs(x) <= 1.f && std::abs(y) <= 1.f;
  }
  return false;
}

}  // namespace

std::vector<std::uint8_t> DrawVisualIcon(const Visual& visual, int side) {
  std::vector<Shape2D> shapes;
  std::vector<float> depth;
  Flatten(visual, eng::Vec3{0.f}, shapes, depth);
  // The model's front is +z, seen from +z: far parts (low z) first, so nearer ones cover them.
  std::vector<std::size_t> order(shapes.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stability matters for equal depths: a parent was listed before its parts, so the parts still
  // paint over it.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return depth[a] < depth[b]; });

  eng::Vec2 lo{1e9f}, hi{-1e9f};
  for (const Shape2D& s : shapes) {
    lo = glm::min(lo, s.centre - s.half);
    hi = glm::max(hi, s.centre + s.half);
  }
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
  // The longer side takes 86% of the image, about 82.6 of 96 pixels, leaving 7% at each edge. A
  // visual with no extent keeps scale 1 to avoid dividing by zero.
  const float scale = extent > 0.f ? (static_cast<float>(side) * 0.86f) / extent : 1.f;
  const eng::Vec2 mid = (lo + hi) * 0.5f;

  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4, 0);
  constexpr int kSamples = 4;  // per axis: smooth edges without a rasteriser
  for (int py = 0; py < side; ++py) {
    for (int px = 0; px < side; ++px) {
      eng::Vec3 sum{0.f};
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at 0.125, 0.375, 0.625 and 0.875 of a pixel, mapped back to model units
          // around the visual's middle.
          const float fx = (static_cast<float>(px) + (sx + 0.5f) / kSamples - side * 0.5f) / scale + mid.x;
          const float fy = (static_cast<float>(py) + (sy + 0.5f) / kSamples - side * 0.5f) / scale + mid.y;
          const Shape2D* top = nullptr;
          float ly = 0.f;
          // The loop runs to the end on purpose, because the last hit is the nearest shape.
          for (std::size_t i : order) {
            const Shape2D& s = shapes[i];
            const float lx = (fx - s.centre.x) / s.half.x, y = (fy - s.centre.y) / s.half.y;
            if (Inside(s.shape, lx, y, s.half)) {
              top = &s;
              ly = y;
            }
          }
          if (!top) continue;
          // Lit from above: a gentle top-to-bottom shade gives the flat shape some body.
          sum += top->color * (0.82f + 0.18f * std::clamp(ly, -1.f, 1.f));
          ++covered;
        }
      }
      if (covered == 0) continue;
      // Dividing by the covered samples alone keeps edge colours from darkening; coverage goes
      // into alpha, where 8 of 16 samples give 127.
      const eng::Vec3 c = sum / static_cast<float>(covered);
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * side + px) * 4];
      p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.f, 1.f) * 255.f + 0.5f);
      p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.f, 1.f) * 255.f + 0.5f);
      p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.f, 1.f) * 255.f + 0.5f);
      p[3] = static_cast<std::uint8_t>(255 * covered / (kSamples * kSamples));
    }
  }
  return pixels;
}

const eng::SpriteInfo* IconSprite(const PrefabData& entry, eng::SpriteAtlas& atlas, int side) {
  if (!entry.icon.empty())
    if (const eng::SpriteInfo* named = atlas.Find(entry.icon)) return named;
  const std::string name = "icon:" + entry.Name();
  // The key leaves out the size, so a later call with another side gets the sprite already drawn.
  if (const eng::SpriteInfo* drawn = atlas.Find(name)) return drawn;
  return atlas.Add(name, side, side, DrawVisualIcon(entry.visual, side));
}

}  // namespace mk
