/*
 * Turns a sprite or a plain colour into quads. Populate() finds the sprite through a small cache,
 * picks uvs and texture, and hands over to one drawing mode; Simple() passes on to Tiled() for a
 * changed uv rectangle, and Filled() to Radial() for sweeps. FitAspect() reads the cached sprite
 * without looking it up, so GetSprite() has to run before it, as Populate() sees to.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"

namespace eng {
namespace {

void WarnMissing(const std::string& name) {
  static std::set<std::string> warned;  // once per name, not once per frame
  if (warned.insert(name).second)
    Log::Warning("Image: no sprite named '" + name + "' in the sprite sheet; drawing plain colour");
}

// Counter-clockwise order for a convex piece.
void Wind(Vec2 (&p)[4], Vec2 (&uv)[4]) {
  // The sum is twice the signed area, negative for clockwise corners. Swapping corners 1 and 3
  // reverses the order while corner 0 stays first; the uvs swap too, so each stays with its
  // corner.
  float area = 0.f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % 4];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0.f) {
    std::swap(p[1], p[3]);
    std::swap(uv[1], uv[3]);
  }
}

}  // namespace

void Image::SetFillAmount(float amount) { FillAmount = Clamp01(amount); }

const SpriteInfo* Image::GetSprite() {
  if (Sprite.empty()) return nullptr;
  const SpriteAtlas& atlas = SpriteAtlas::Shared();
  // The atlas version is part of the key, so a changed atlas refreshes the copied info. A miss is
  // cached as well, which spares a search for the same absent name on each call.
  if (Sprite != _cachedName || atlas.Version() != _cachedVersion) {
    _cachedName = Sprite;
    _cachedVersion = atlas.Version();
    const SpriteInfo* s = atlas.Find(Sprite);
    _cachedFound = s != nullptr;
    if (s)
      _cached = *s;
    else
      WarnMissing(Sprite);
  }
  return _cachedFound ? &_cached : nullptr;
}

void Image::Populate(UiMesh& mesh, const Rect& rect) {
  const Vec4 color = DrawColor();
  const SpriteInfo* s = GetSprite();
  const Vec4 uv = s ? s->Uv : Vec4(0.f, 0.f, 1.f, 1.f);
  const TextureSlot slot = s ? TextureSlot::Sprites : TextureSlot::White;
  switch (Type) {
    case ImageType::Simple:
      Simple(mesh, rect, uv, slot, color);
      break;
    case ImageType::Sliced:
      if (s && !s->Border.IsZero())
        Sliced(mesh, rect, *s, color);
      else
        Simple(mesh, rect, uv, slot, color);
      break;
    case ImageType::Filled:
      Filled(mesh, rect, uv, slot, color);
      break;
  }
}

float Image::PreferredSize(RectAxis axis) {
  const SpriteInfo* s = GetSprite();
  // A negative size makes LayoutUtility::PreferredSize() move on to its next source.
  if (!s) return -1.f;
  return (axis == RectAxis::Horizontal ? s->Width : s->Height) / std::max(PixelsPerUnit, 1e-6f);
}

// For a sprite of aspect 2, a 300 by 100 rect is too wide: the width becomes 200 and X moves in by
// 50. A 100 by 100 rect is too tall: the height becomes 50 and Y moves up by 25.
Rect Image::FitAspect(const Rect& r) const {
  if (!_cachedFound || r.Width <= 0.f || r.Height <= 0.f) return r;
  const float aspect = static_cast<float>(_cached.Width) / static_cast<float>(_cached.Height);
  if (r.Width / r.Height > aspect) {
    const float w = r.Height * aspect;
    return {r.X + (r.Width - w) * 0.5f, r.Y, w, r.Height};
  }
  const float h = r.Width / aspect;
  return {r.X, r.Y + (r.Height - h) * 0.5f, r.Width, h};
}

void Image::Simple(UiMesh& mesh, Rect rect, const Vec4& uv, TextureSlot slot, const Vec4& color) {
  if (PreserveAspect) rect = FitAspect(rect);
  // A uv rectangle without positive width and height is ignored and the whole sprite drawn, since
  // Tiled() divides by both.
  if (UvRect != Rect{0.f, 0.f, 1.f, 1.f} && UvRect.Width > 0.f && UvRect.Height > 0.f) {
    Tiled(mesh, rect, uv, slot, color);
    return;
  }
  mesh.Quad({rect.X, rect.Y}, {rect.XMax(), rect.YMax()}, {uv.x, uv.y}, {uv.z, uv.w}, color, slot);
}

void Image::Tiled(UiMesh& mesh, const Rect& rect, const Vec4& uv, TextureSlot slot, const Vec4& color) {
  // Sprites sit in a shared atlas, so repeats cannot wrap in the sampler: the rect is cut where the
  // UV rectangle crosses a whole unit and each piece samples its own stretch of the sprite.
  struct Piece {
    float from, to;      // 0..1 across the rect
    float uvFrom, uvTo;  // atlas coordinates
  };
  constexpr int kMaxPieces = 64;  // per axis; a rect showing more repeats than that shows the first ones
  // Start 0.5 and size 2 give the pieces 0.5..1, 1..2 and 2..2.5, covering 0..0.25, 0.25..0.75 and
  // 0.75..1 of the rect. Subtracting k brings each piece back into 0..1 of the sprite, for
  // negative starts too, because floor rounds down.
  const auto cut = [](float start, float size, float atlasMin, float atlasMax, Piece* out) {
    int n = 0;
    const float end = start + size;
    for (float k = std::floor(start); k < end && n < kMaxPieces; k += 1.f) {
      const float a = std::max(start, k), b = std::min(end, k + 1.f);
      if (b <= a) continue;
      out[n++] = {(a - start) / size, (b - start) / size, atlasMin + (a - k) * (atlasMax - atlasMin),
                  atlasMin + (b - k) * (atlasMax - atlasMin)};
    }
    return n;
  };
  Piece xs[kMaxPieces], ys[kMaxPieces];
  const int nx = cut(UvRect.X, UvRect.Width, uv.x, uv.z, xs);
  const int ny = cut(UvRect.Y, UvRect.Height, uv.y, uv.w, ys);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      mesh.Quad({rect.X + xs[i].from * rect.Width, rect.Y + ys[j].from * rect.Height},
                {rect.X + xs[i].to * rect.Width, rect.Y + ys[j].to * rect.Height},
                {xs[i].uvFrom, ys[j].uvFrom}, {xs[i].uvTo, ys[j].uvTo}, color, slot);
}

void Image::Sliced(UiMesh& mesh, const Rect& rect, const SpriteInfo& s, const Vec4& color) {
  const float ppu = std::max(PixelsPerUnit, 1e-6f);
  const SpriteBorder& b = s.Border;
  float l = b.Left / ppu, r = b.Right / ppu, bo = b.Bottom / ppu, t = b.Top / ppu;
  // Borders wider than the rect shrink in proportion, so the corners still meet.
  if (l + r > rect.Width && l + r > 0.f) {
    // Borders of 30 and 10 in a rect 20 wide give k = 0.5, so they become 15 and 5.
    const float k = std::max(rect.Width, 0.f) / (l + r);
    l *= k;
    r *= k;
  }
  if (bo + t > rect.Height && bo + t > 0.f) {
    const float k = std::max(rect.Height, 0.f) / (bo + t);
    bo *= k;
    t *= k;
  }
  // These are uvs per sprite pixel. The uv cuts below use the border's full pixel size, so a
  // border shrunk above still shows all of its part of the sprite, only smaller.
  const float du = (s.Uv.z - s.Uv.x) / s.Width, dv = (s.Uv.w - s.Uv.y) / s.Height;
  const float xs[4] = {rect.X, rect.X + l, rect.XMax() - r, rect.XMax()};
  const float ys[4] = {rect.Y, rect.Y + bo, rect.YMax() - t, rect.YMax()};
  const float us[4] = {s.Uv.x, s.Uv.x + b.Left * du, s.Uv.z - b.Right * du, s.Uv.z};
  const float vs[4] = {s.Uv.y, s.Uv.y + b.Bottom * dv, s.Uv.w - b.Top * dv, s.Uv.w};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !FillCenter) continue;
      // Skips pieces without area, such as the middle column when the side borders take up the
      // whole width.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      mesh.Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color,
                TextureSlot::Sprites);
    }
}

void Image::Filled(UiMesh& mesh, Rect rect, const Vec4& uv, TextureSlot slot, const Vec4& color) {
  const float amount = Clamp01(FillAmount);
  if (amount <= 0.f) return;
  if (PreserveAspect) rect = FitAspect(rect);
  if (Method == FillMethod::Radial360) {
    Radial(mesh, rect, uv, slot, color);
    return;
  }
  Vec2 min(rect.X, rect.Y), max(rect.XMax(), rect.YMax());
  Vec2 uvMin(uv.x, uv.y), uvMax(uv.z, uv.w);
  const int a = Method == FillMethod::Horizontal ? 0 : 1;
  // Rect and uvs are cut by the same share, so the sprite is uncovered rather than squeezed. At
  // amount 0.25 a horizontal fill 200 wide keeps its left 50 for origin 0 and its right 50 for any
  // other origin.
  if (FillOrigin == 0) {
    max[a] = min[a] + (max[a] - min[a]) * amount;
    uvMax[a] = uvMin[a] + (uvMax[a] - uvMin[a]) * amount;
  } else {
    min[a] = max[a] - (max[a] - min[a]) * amount;
    uvMin[a] = uvMax[a] - (uvMax[a] - uvMin[a]) * amount;
  }
  mesh.Quad(min, max, uvMin, uvMax, color, slot);
}

void Image::Radial(UiMesh& mesh, const Rect& rect, const Vec4& uv, TextureSlot slot, const Vec4& color) {
  // Swept in a [-1, 1] square mapped onto the rect (and the uvs) one quarter at a
  // time, each from an edge's middle through a corner to the next edge's middle.
  static constexpr Vec2 kAxes[4] = {{0.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}};  // origins
  const Vec2 centre = rect.Center(), half = rect.Size() * 0.5f;
  const Vec2 uvCentre((uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f),
      uvHalf((uv.z - uv.x) * 0.5f, (uv.w - uv.y) * 0.5f);
  const int origin = std::clamp(FillOrigin, 0, 3);
  const int step = FillClockwise ? -1 : 1;  // the axes above run counter-clockwise
  // An amount of 0.6 gives 2.4: two full quarters, then one with f = 0.4.
  float left = Clamp01(FillAmount) * 4.f;   // quarters to sweep
  for (int k = 0; k < 4 && left > 0.f; ++k, left -= 1.f) {
    // The double modulo keeps the index in 0..3 when stepping down. A clockwise fill from origin 0
    // has -1 as its second axis, which wraps to 3, so it runs from the bottom towards the left.
    const Vec2 a = kAxes[((origin + step * k) % 4 + 4) % 4];
    const Vec2 b = kAxes[((origin + step * (k + 1)) % 4 + 4) % 4];
    const float f = std::min(left, 1.f);
    const float angle = f * kPi * 0.5f;
    Vec2 n[4] = {Vec2(0.f), a, a + b, b};
    if (f < 1.f) {
      // Up to 45 degrees the sweep ends on the side through a, and the piece is a triangle with
      // its last two corners together. Beyond that it ends on the side through b and keeps the
      // corner a + b. Both forms meet at f = 0.5, where the tangent is 1.
      if (angle <= kPi * 0.25f) {
        n[2] = n[3] = a + b * std::tan(angle);
      } else {
        n[3] = b + a * std::tan(kPi * 0.5f - angle);
      }
    }
    Vec2 pos[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
      pos[i] = centre + n[i] * half;
      uvs[i] = uvCentre + n[i] * uvHalf;
    }
    // The corners follow the sweep, so a clockwise fill lists them clockwise, while UiMesh takes
    // them counter-clockwise.
    Wind(pos, uvs);
    mesh.Quad(pos, uvs, color, slot);
  }
}

}  // namespace eng
