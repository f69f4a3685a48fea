#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng::Primitives {
namespace {

// Large enough for any model the game builds, small enough never to exhaust memory.
constexpr int kMaxCount = 1024;

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

int ClampCount(const char* shape, const char* what, int value, int min) {
  const int clamped = std::clamp(value, min, kMaxCount);
  if (clamped != value) {
    Log::Warning(std::string("Primitives::") + shape + ": " + what + " " + std::to_string(value) +
                 " is out of range " + std::to_string(min) + ".." + std::to_string(kMaxCount) + "; using " +
                 std::to_string(clamped));
  }
  return clamped;
}

float PositiveSize(const char* shape, float value) {
  if (value >= 0.f) return value;
  Log::Warning(std::string("Primitives::") + shape + ": negative size " + Num(value) +
               "; using its magnitude");
  return -value;
}

Vec3 PositiveSize(const char* shape, const Vec3& v) {
  return {PositiveSize(shape, v.x), PositiveSize(shape, v.y), PositiveSize(shape, v.z)};
}

// One rectangular face seen from outside along -normal, `up` pointing up the
// screen; right is then cross(normal, up) in our left-handed frame. Grid
// points sit at `depth` along the normal. With radius > 0 each point is pulled
// onto a rounded box: clamp to the inner box, then push out by the radius.
struct FaceGrid {
  Vec3 normal;
  Vec3 up;
  float depth = 0.f;
  const std::vector<float>* across = nullptr;  // coordinates along right
  const std::vector<float>* along = nullptr;   // coordinates along up
  Vec3 inner{0.f};                             // half size of the inner box
  float radius = 0.f;
};

void AddFace(Mesh& m, const FaceGrid& f) {
  const Vec3 right = glm::cross(f.normal, f.up);
  const std::vector<float>& cu = *f.across;
  const std::vector<float>& cv = *f.along;
  const auto nu = static_cast<std::uint32_t>(cu.size());
  const auto base = static_cast<std::uint32_t>(m.VertexCount());
  for (float v : cv) {
    for (float u : cu) {
      const Vec3 p = f.normal * f.depth + right * u + f.up * v;
      const Vec2 uv((u - cu.front()) / (cu.back() - cu.front()), (v - cv.front()) / (cv.back() - cv.front()));
      if (f.radius > 0.f) {
        const Vec3 core = glm::clamp(p, -f.inner, f.inner);
        const Vec3 n = glm::normalize(p - core);
        m.AddVertex(core + n * f.radius, n, uv);
      } else {
        m.AddVertex(p, f.normal, uv);
      }
    }
  }
  for (std::uint32_t j = 0; j + 1 < cv.size(); ++j) {
    for (std::uint32_t i = 0; i + 1 < nu; ++i) {
      const std::uint32_t a = base + j * nu + i, b = a + 1, c = a + nu + 1, d = a + nu;
      m.AddTriangle(a, b, c);
      m.AddTriangle(a, c, d);
    }
  }
}

// Coordinates across one axis of a rounded box of half size `half`: the flat
// middle plus `steps` points per rounded band, spaced for equal angles.
std::vector<float> RoundedAxis(float half, float radius, int steps) {
  if (radius <= 0.f) return {-half, half};
  const float flat = half - radius;
  std::vector<float> out;
  for (int i = steps; i >= 0; --i) out.push_back(-(flat + radius * std::tan(kPi / 4.f * i / steps)));
  for (int i = 0; i <= steps; ++i) {
    const float c = flat + radius * std::tan(kPi / 4.f * i / steps);
    if (c > out.back() + 1e-6f) out.push_back(c);
  }
  out.back() = half;
  out[0] = -half;
  return out;
}

Mesh BoxMesh(const Vec3& size, float radius, glm::ivec3 steps) {
  const Vec3 half = size * 0.5f;
  const std::vector<float> x = RoundedAxis(half.x, radius, steps.x);
  const std::vector<float> y = RoundedAxis(half.y, radius, steps.y);
  const std::vector<float> z = RoundedAxis(half.z, radius, steps.z);
  const Vec3 inner = half - Vec3(radius);
  Mesh m;
  // Each face's right is cross(normal, up); the coordinate lists are symmetric, so the
  // list of the axis that right runs along serves whatever its sign.
  auto face = [&](Vec3 n, Vec3 up, float depth, const std::vector<float>& across,
                  const std::vector<float>& along) {
    AddFace(m, {.normal = n,
                .up = up,
                .depth = depth,
                .across = &across,
                .along = &along,
                .inner = inner,
                .radius = radius});
  };
  face({1, 0, 0}, {0, 1, 0}, half.x, z, y);
  face({-1, 0, 0}, {0, 1, 0}, half.x, z, y);
  face({0, 0, 1}, {0, 1, 0}, half.z, x, y);
  face({0, 0, -1}, {0, 1, 0}, half.z, x, y);
  face({0, 1, 0}, {0, 0, 1}, half.y, x, z);
  face({0, -1, 0}, {0, 0, 1}, half.y, x, z);
  m.RecalculateBounds();
  return m;
}

// A point of a surface of revolution about y, with its normal in the (radial, y) plane.
struct ProfilePoint {
  float radius;
  float y;
  Vec2 normal;
};

// Sweeps a bottom-to-top profile around y. Points with radius 0 are poles: they get
// one vertex per segment so no triangle collapses. Two points at the same place make
// a hard edge (two normals) and no band between them.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
  Mesh m;
  std::vector<float> v(profile.size(), 0.f);
  for (std::size_t i = 1; i < profile.size(); ++i) {
    v[i] = v[i - 1] + std::hypot(profile[i].radius - profile[i - 1].radius, profile[i].y - profile[i - 1].y);
  }
  const float total = v.back() > 0.f ? v.back() : 1.f;

  std::vector<std::uint32_t> first(profile.size());
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const ProfilePoint& p = profile[i];
    first[i] = static_cast<std::uint32_t>(m.VertexCount());
    const bool pole = p.radius <= 0.f;
    const int count = pole ? segments : segments + 1;
    for (int j = 0; j < count; ++j) {
      const float t = pole ? (j + 0.5f) / segments : static_cast<float>(j) / segments;
      // The seam vertex repeats the first angle exactly so the two meet without a crack.
      const float angle = (j == segments ? 0.f : t) * 2.f * kPi;
      const Vec3 dir(std::cos(angle), 0.f, std::sin(angle));
      const Vec3 n = glm::normalize(dir * p.normal.x + Vec3(0.f, p.normal.y, 0.f));
      m.AddVertex(dir * p.radius + Vec3(0.f, p.y, 0.f), n, {t, v[i] / total});
    }
  }

  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const ProfilePoint& lo = profile[i];
    const ProfilePoint& hi = profile[i + 1];
    const bool loPole = lo.radius <= 0.f, hiPole = hi.radius <= 0.f;
    if (std::abs(lo.radius - hi.radius) + std::abs(lo.y - hi.y) < 1e-6f || (loPole && hiPole)) continue;
    for (int j = 0; j < segments; ++j) {
      const auto uj = static_cast<std::uint32_t>(j);
      const std::uint32_t a = first[i] + uj, b = a + 1;
      const std::uint32_t d = first[i + 1] + uj, c = d + 1;
      if (loPole) {
        m.AddTriangle(a, c, d);
      } else if (hiPole) {
        m.AddTriangle(a, b, d);
      } else {
        m.AddTriangle(a, b, c);
        m.AddTriangle(a, c, d);
      }
    }
  }
  m.RecalculateBounds();
  return m;
}

// Latitude points of a sphere of `radius` from angle `fromDeg` to `toDeg` (-90 = bottom pole),
// shifted up by `lift`.
void AddArc(std::vector<ProfilePoint>& out, float radius, float lift, float fromDeg, float toDeg, int steps) {
  for (int k = 0; k <= steps; ++k) {
    const float deg = fromDeg + (toDeg - fromDeg) * k / steps;
    const float a = deg * kDeg2Rad;
    const bool pole = std::abs(std::abs(deg) - 90.f) < 1e-4f;
    const Vec2 n(pole ? 0.f : std::cos(a), std::sin(a));
    out.push_back({pole ? 0.f : radius * n.x, lift + radius * n.y, n});
  }
}

}  // namespace

Mesh Box(const Vec3& size) { return BoxMesh(PositiveSize("Box", size), 0.f, glm::ivec3(1)); }

Mesh RoundedBox(const Vec3& size, float radius, int segments) {
  return RoundedBox(size, radius, glm::ivec3(segments));
}

Mesh RoundedBox(const Vec3& size, float radius, glm::ivec3 segments) {
  const Vec3 s = PositiveSize("RoundedBox", size);
  for (int i = 0; i < 3; ++i) segments[i] = ClampCount("RoundedBox", "segments", segments[i], 1);
  const float r = std::min(PositiveSize("RoundedBox", radius), 0.5f * std::min({s.x, s.y, s.z}));
  return BoxMesh(s, r, segments);
}

int CircleSegments(float radiusPixels, float errorPixels, int maxSegments) {
  const int most = std::max(4, maxSegments);
  if (!(radiusPixels > 0.f) || !(errorPixels > 0.f)) return 4;
  if (errorPixels >= radiusPixels) return 4;
  // A chord of angle a strays r (1 - cos(a / 2)) from its arc.
  const float a = 2.f * std::acos(1.f - errorPixels / radiusPixels);
  const int exact = static_cast<int>(std::ceil(2.f * kPi / a));
  return std::min(most, (exact + 3) / 4 * 4);  // whole quarters: the shape stays symmetric
}

Mesh Sphere(float radius, int rings, int segments) {
  radius = PositiveSize("Sphere", radius);
  rings = ClampCount("Sphere", "rings", rings, 2);
  segments = ClampCount("Sphere", "segments", segments, 3);
  std::vector<ProfilePoint> profile;
  AddArc(profile, radius, 0.f, -90.f, 90.f, rings);
  return Lathe(profile, segments);
}

Mesh Cylinder(float radius, float height, int segments) {
  const float r = PositiveSize("Cylinder", radius);
  const float h = PositiveSize("Cylinder", height) * 0.5f;
  segments = ClampCount("Cylinder", "segments", segments, 3);
  const Vec2 down(0.f, -1.f), side(1.f, 0.f), up(0.f, 1.f);
  return Lathe({{0.f, -h, down}, {r, -h, down}, {r, -h, side}, {r, h, side}, {r, h, up}, {0.f, h, up}},
               segments);
}

Mesh Cone(float radius, float height, int segments) {
  const float r = PositiveSize("Cone", radius);
  const float h = PositiveSize("Cone", height);
  segments = ClampCount("Cone", "segments", segments, 3);
  const Vec2 down(0.f, -1.f);
  const Vec2 slope = glm::normalize(Vec2(h, r));
  return Lathe({{0.f, -h / 2, down}, {r, -h / 2, down}, {r, -h / 2, slope}, {0.f, h / 2, slope}}, segments);
}

Mesh Capsule(float radius, float height, int segments) {
  const float r = PositiveSize("Capsule", radius);
  float h = PositiveSize("Capsule", height);
  segments = ClampCount("Capsule", "segments", segments, 3);
  if (h < 2.f * r) {
    Log::Warning("Primitives::Capsule: height " + Num(h) + " is less than twice the radius " + Num(r) +
                 "; using " + Num(2.f * r));
    h = 2.f * r;
  }
  const int rings = std::max(2, segments / 4);
  const float lift = h * 0.5f - r;
  std::vector<ProfilePoint> profile;
  AddArc(profile, r, -lift, -90.f, 0.f, rings);
  AddArc(profile, r, lift, 0.f, 90.f, rings);
  return Lathe(profile, segments);
}

Mesh Quad(const Vec2& size) {
  const float hx = PositiveSize("Quad", size.x) * 0.5f, hy = PositiveSize("Quad", size.y) * 0.5f;
  const std::vector<float> x{-hx, hx}, y{-hy, hy};
  Mesh m;
  AddFace(m, {.normal = {0, 0, -1}, .up = {0, 1, 0}, .across = &x, .along = &y});
  m.RecalculateBounds();
  return m;
}

Mesh Plane(const Vec2& size, int subdivisions) {
  const float hx = PositiveSize("Plane", size.x) * 0.5f, hz = PositiveSize("Plane", size.y) * 0.5f;
  subdivisions = ClampCount("Plane", "subdivisions", subdivisions, 1);
  std::vector<float> x, z;
  for (int i = 0; i <= subdivisions; ++i) {
    const float t = static_cast<float>(i) / subdivisions;
    x.push_back(Lerp(-hx, hx, t));
    z.push_back(Lerp(-hz, hz, t));
  }
  Mesh m;
  AddFace(m, {.normal = {0, 1, 0}, .up = {0, 0, 1}, .across = &x, .along = &z});
  m.RecalculateBounds();
  return m;
}

}  // namespace eng::Primitives
