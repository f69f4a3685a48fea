/*
 * Turns Bézier segments into a world-space polyline and answers queries by distance or by nearest
 * point. Sample runs before BuildNormals, which reads its points, tangents and distances; the four
 * arrays stay parallel, with one entry for each vertex. A query is first reduced to a vertex index
 * and a fraction towards the next vertex, by Locate or by Closest, and the result is interpolated
 * from there. A path with a single vertex answers with that vertex's values.
 */
#include "engine/path/VertexPath.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/path/BezierPath.h"
#include "engine/path/CubicBezier.h"

namespace eng {
namespace {

constexpr float kTinySquared = 1e-12f;
// Halving a segment this often gives 4096 pieces, far below any error the game asks for.
constexpr int kMaxDepth = 12;
// Pieces shorter than this add nothing but a zero-length step.
constexpr float kMinPieceSquared = 1e-14f;

Vec3 NormalizeOr(Vec3 v, Vec3 fallback) {
  const float len2 = glm::dot(v, v);
  return len2 > kTinySquared ? v / std::sqrt(len2) : fallback;
}

// Whether the curve stays within `maxError` of its chord: a bound from how far
// the controls sit from the chord's thirds.
bool FlatEnough(const CubicPoints& c, float maxError) {
  // Both vectors are zero when the controls sit on the chord's thirds. For a chord from (0,0,0) to
  // (3,0,0) with controls (1,1,0) and (2,1,0), both are (0,3,0), the sum is 9, and the test passes
  // from maxError 0.75 up, which is how far this curve really bulges.
  const Vec3 u = 3.f * c[1] - 2.f * c[0] - c[3];
  const Vec3 v = 3.f * c[2] - c[0] - 2.f * c[3];
  const Vec3 m = glm::max(u * u, v * v);
  return m.x + m.y + m.z <= 16.f * maxError * maxError;
}

Vec3 SegmentTangent(const CubicPoints& c, float t) {
  Vec3 d = CubicDerivative(c, t);
  // A control on its anchor zeroes the derivative there; the curve still leaves towards the next one.
  if (glm::dot(d, d) <= kTinySquared) d = CubicDerivative(c, t < 0.5f ? t + 1e-3f : t - 1e-3f);
  // Last resort is the chord. If that is zero too, the result is a zero vector, which Sample
  // replaces using neighbouring vertices.
  if (glm::dot(d, d) <= kTinySquared) d = c[3] - c[0];
  return NormalizeOr(d, Vec3(0.f));
}

// Removes the part of n that runs along t, which must have unit length. The fallback serves an n
// parallel to t.
Vec3 OrthoNormal(Vec3 n, Vec3 t, Vec3 fallback) { return NormalizeOr(n - t * glm::dot(n, t), fallback); }

// Switches to another axis when t is nearly vertical, where the cross product with Up would almost
// vanish.
Vec3 AnyPerpendicular(Vec3 t) {
  return NormalizeOr(glm::cross(std::abs(t.y) < 0.99f ? Vectors::Up : Vectors::Right, t), Vectors::Up);
}

}  // namespace

// One entry in each array keeps Length() and the index 0 lookups valid before anything is sampled.
VertexPath::VertexPath()
    : _points{Vec3(0.f)}, _tangents{Vectors::Forward}, _normals{Vectors::Up}, _distances{0.f} {}

VertexPath::VertexPath(const BezierPath& path, const Mat4& localToWorld, float maxError) {
  // A bad limit is replaced, not refused, because the constructor has to end with usable samples.
  if (!(maxError > 0.f) || !std::isfinite(maxError)) {
    Log::Warning("VertexPath: maxError must be above 0; using " + std::to_string(kDefaultMaxError));
    maxError = kDefaultMaxError;
  }
  Sample(path, localToWorld, maxError);
  BuildNormals(path, localToWorld);
}

VertexPath::VertexPath(const BezierPath& path, const Transform& space, float maxError)
    : VertexPath(path, space.LocalToWorldMatrix(), maxError) {}

const Vec3& VertexPath::GetPoint(int i) const {
  assert(i >= 0 && i < NumPoints() && "VertexPath::GetPoint: index out of range (0 .. NumPoints() - 1)");
  return _points[static_cast<std::size_t>(i)];
}
const Vec3& VertexPath::GetTangent(int i) const {
  assert(i >= 0 && i < NumPoints() && "VertexPath::GetTangent: index out of range (0 .. NumPoints() - 1)");
  return _tangents[static_cast<std::size_t>(i)];
}
const Vec3& VertexPath::GetNormal(int i) const {
  assert(i >= 0 && i < NumPoints() && "VertexPath::GetNormal: index out of range (0 .. NumPoints() - 1)");
  return _normals[static_cast<std::size_t>(i)];
}
float VertexPath::GetDistance(int i) const {
  assert(i >= 0 && i < NumPoints() && "VertexPath::GetDistance: index out of range (0 .. NumPoints() - 1)");
  return _distances[static_cast<std::size_t>(i)];
}

void VertexPath::Sample(const BezierPath& path, const Mat4& localToWorld, float maxError) {
  _closed = path.IsClosed();
  const int segments = path.NumSegments();
  std::vector<CubicPoints> world(static_cast<std::size_t>(segments));
  for (int s = 0; s < segments; ++s) {
    CubicPoints c = path.GetPointsInSegment(s);
    // An affine map of a Bézier is the Bézier of the mapped points, so sample in world space.
    for (Vec3& p : c) p = Vec3(localToWorld * Vec4(p, 1.f));
    world[static_cast<std::size_t>(s)] = c;
  }

  struct Param {
    int segment;
    float t;
  };
  std::vector<Param> params;
  // The start is stored by hand because each flat piece adds only its end point, so points shared
  // by two pieces are not stored twice.
  _points.assign(1, world[0][0]);
  params.push_back({0, 0.f});
  auto emit = [&](const Vec3& p, int s, float t) {
    const Vec3 step = p - _points.back();
    // Measured from the last point kept. A path whose points all coincide therefore ends up with
    // one vertex and length 0.
    if (glm::dot(step, step) <= kMinPieceSquared) {
      params.back() = {s, t};  // keep the later parameter for the tangent
      return;
    }
    _points.push_back(p);
    params.push_back({s, t});
  };
  // The lambda receives itself as an argument in order to recurse. The first half is finished
  // before the second, so points come out in rising t: 0 to 1 splits into 0 to 0.5, then 0.5 to 1.
  auto subdivide = [&](auto& self, const CubicPoints& c, int s, float t0, float t1, int depth) -> void {
    if (depth >= kMaxDepth || FlatEnough(c, maxError)) {
      emit(c[3], s, t1);
      return;
    }
    const auto halves = SplitCubicInHalf(c);
    const float tm = (t0 + t1) * 0.5f;
    self(self, halves[0], s, t0, tm, depth + 1);
    self(self, halves[1], s, tm, t1, depth + 1);
  };
  for (int s = 0; s < segments; ++s) subdivide(subdivide, world[static_cast<std::size_t>(s)], s, 0.f, 1.f, 0);
  // emit may have skipped the closing point as too near the one before it. Copying the start makes
  // both ends equal in that case as well.
  if (_closed && _points.size() > 1) _points.back() = _points.front();  // exact seam

  const std::size_t n = _points.size();
  _distances.assign(n, 0.f);
  // Sums straight steps, so the length is that of the polyline. The values never decrease, which
  // the binary search in Locate relies on.
  for (std::size_t i = 1; i < n; ++i)
    _distances[i] = _distances[i - 1] + glm::distance(_points[i - 1], _points[i]);

  _tangents.assign(n, Vec3(0.f));
  auto segmentAt = [&](int s) -> const CubicPoints& { return world[static_cast<std::size_t>(s)]; };
  for (std::size_t i = 0; i < n; ++i) {
    const auto [s, t] = params[i];
    Vec3 tangent = SegmentTangent(segmentAt(s), t);
    // At a joint, split the turn between the two segments.
    const bool atJoint = (t >= 1.f && (s + 1 < segments || _closed)) || (t <= 0.f && (s > 0 || _closed));
    if (atJoint && segments > 1) {
      // In a closed path with three segments, the vertex at the end of segment 2 is paired with
      // segment (2 + 1) % 3 = 0, and the very first vertex with segment (0 + 3 - 1) % 3 = 2.
      const Vec3 other = t >= 1.f ? SegmentTangent(segmentAt((s + 1) % segments), 0.f)
                                  : SegmentTangent(segmentAt((s + segments - 1) % segments), 1.f);
      const Vec3 sum = tangent + other;
      // At a cusp the two tangents cancel, and the vertex keeps its own.
      if (glm::dot(sum, sum) > kTinySquared) tangent = glm::normalize(sum);
    }
    // Falls back to the line from the previous to the next vertex, using the vertex itself at
    // either end of the list.
    if (glm::dot(tangent, tangent) <= kTinySquared && n > 1)
      tangent = NormalizeOr(_points[std::min(i + 1, n - 1)] - _points[i > 0 ? i - 1 : 0], Vectors::Forward);
    _tangents[i] = NormalizeOr(tangent, Vectors::Forward);
  }
  // The first and last vertices are the same place, so they share one tangent. BuildNormals
  // depends on this when it copies the first normal to the last.
  if (_closed && n > 1) {
    const Vec3 seam = NormalizeOr(_tangents.front() + _tangents.back(), _tangents.front());
    _tangents.front() = _tangents.back() = seam;
  }
}

void VertexPath::BuildNormals(const BezierPath& path, const Mat4& localToWorld) {
  const std::size_t n = _points.size();
  _normals.assign(n, Vectors::Up);
  // Directions of the holder's axes in world space (normals of its planes).
  const glm::mat3 linear(localToWorld);
  // The inverse transpose keeps a plane's normal square to the plane under shear or uneven scale.
  // A matrix with next to no volume, such as one with a zero scale, cannot be inverted dependably
  // and is used directly.
  const glm::mat3 normalMatrix =
      std::abs(glm::determinant(linear)) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
  const bool flatXy = path.Space() == PathSpace::Xy;
  const Vec3 planeNormal = NormalizeOr(normalMatrix * (flatXy ? Vectors::Forward : Vectors::Up),
                                       flatXy ? Vectors::Forward : Vectors::Up);

  // Angle 0 puts the normal square to the plane's normal: in the plane for xy,
  // level and to the side for xz and xyz.
  if (path.Space() != PathSpace::Xyz) {
    // A flat path has a fixed plane normal, so each vertex is worked out on its own: plane normal
    // (0,1,0) and tangent (0,0,1) give (1,0,0).
    for (std::size_t i = 0; i < n; ++i)
      _normals[i] = NormalizeOr(glm::cross(planeNormal, _tangents[i]), AnyPerpendicular(_tangents[i]));
  } else {
    // Only the first normal is chosen here; the later ones are carried along from it. A path that
    // starts along the plane's normal takes any perpendicular instead.
    _normals[0] = NormalizeOr(glm::cross(planeNormal, _tangents[0]), AnyPerpendicular(_tangents[0]));
    // Rotation-minimising frames by double reflection: no twist beyond what the curve forces.
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const Vec3 v1 = _points[i + 1] - _points[i];
      const float c1 = glm::dot(v1, v1);
      Vec3 r = _normals[i], t = _tangents[i];
      if (c1 > kTinySquared) {
        // The first reflection mirrors the frame across the plane halfway along the step, and the
        // second, below, brings the mirrored tangent onto the next one. On a straight run the
        // tangent (1,0,0) flips to (-1,0,0) and back, and a normal of (0,1,0) passes through
        // unchanged.
        r -= (2.f / c1) * glm::dot(v1, r) * v1;
        t -= (2.f / c1) * glm::dot(v1, t) * v1;
      }
      const Vec3 v2 = _tangents[i + 1] - t;
      const float c2 = glm::dot(v2, v2);
      if (c2 > kTinySquared) r -= (2.f / c2) * glm::dot(v2, r) * v2;
      // Squaring up at each step stops rounding errors from building up along the path.
      _normals[i + 1] = OrthoNormal(r, _tangents[i + 1], AnyPerpendicular(_tangents[i + 1]));
    }
    // A closed loop can come back twisted: spread the correction along its length.
    if (_closed && n > 1 && Length() > 0.f) {
      const Vec3 t0 = _tangents[0];
      // The signed angle about the shared tangent from the carried last normal to the first one,
      // between -180 and 180 degrees, so the correction goes the shorter way.
      const float twist = std::atan2(glm::dot(glm::cross(_normals.back(), _normals[0]), t0),
                                     glm::dot(_normals.back(), _normals[0]));
      // Each vertex turns by its share of the length: with a twist of 90 degrees, the vertex
      // halfway along turns by 45 and the last by the full 90.
      for (std::size_t i = 1; i < n; ++i)
        _normals[i] = glm::angleAxis(twist * _distances[i] / Length(), _tangents[i]) * _normals[i];
      _normals.back() = _normals[0];
    }
  }

  const float angle = path.GlobalNormalsAngle() * kDeg2Rad;
  for (std::size_t i = 0; i < n; ++i) {
    // Applied last, to flat and spatial paths alike. Turning about the tangent keeps the normal
    // square to it, and the ends of a closed path stay equal because they share tangent and
    // normal.
    Vec3 nrm = glm::angleAxis(angle, _tangents[i]) * _normals[i];
    if (path.FlipNormals()) nrm = -nrm;
    _normals[i] = OrthoNormal(nrm, _tangents[i], _normals[i]);
  }
}

VertexPath::Place VertexPath::Locate(float distance, EndOfPathInstruction end) const {
  const float length = Length();
  if (!std::isfinite(distance)) {
    Log::Warning("VertexPath: distance along the path is not a number; using the start");
    distance = 0.f;
  }
  // There is no piece to interpolate on. Callers check index + 1 against the array size before
  // they read a next vertex.
  if (_points.size() < 2 || length <= 0.f) return {0, 0.f};
  float d = distance;
  switch (end) {
    case EndOfPathInstruction::Loop:
      // With length 10, 13 becomes 3, -3 becomes 7 and 20 becomes 0, while exactly 10 is left
      // alone.
      if (d < 0.f || d > length) d -= length * std::floor(d / length);
      break;
    case EndOfPathInstruction::Reverse:
      // The pattern repeats every two lengths. With length 10, 13 folds back to 7, and -3 becomes
      // 17 and then 3.
      d = std::fmod(d, 2.f * length);
      if (d < 0.f) d += 2.f * length;
      if (d > length) d = 2.f * length - d;
      break;
    case EndOfPathInstruction::Stop:
      break;
  }
  // Does the whole work for Stop, and catches rounding just outside the range in the other modes.
  d = std::clamp(d, 0.f, length);
  // Finds the first vertex beyond d, so the one before it starts the piece. With distances 0, 2,
  // 5, a d of 2 gives index 1 and t 0; a d of 5 is clamped back to index 1 and gives t 1.
  const auto it = std::upper_bound(_distances.begin(), _distances.end(), d);
  const int last = NumPoints() - 2;
  const int i = std::clamp(static_cast<int>(it - _distances.begin()) - 1, 0, last);
  const float span = _distances[static_cast<std::size_t>(i + 1)] - _distances[static_cast<std::size_t>(i)];
  const float t =
      span > 0.f ? std::clamp((d - _distances[static_cast<std::size_t>(i)]) / span, 0.f, 1.f) : 0.f;
  return {i, t};
}

Vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  const Place p = Locate(distance, end);
  const std::size_t i = static_cast<std::size_t>(p.index);
  if (i + 1 >= _points.size()) return _points[i];
  return glm::mix(_points[i], _points[i + 1], p.t);
}

Vec3 VertexPath::DirectionAt(Place p) const {
  const std::size_t i = static_cast<std::size_t>(p.index);
  if (i + 1 >= _tangents.size()) return _tangents[i];
  // Opposite tangents cancel when blended halfway, so the nearer vertex's tangent stands in for a
  // zero vector.
  const Vec3 nearer = p.t < 0.5f ? _tangents[i] : _tangents[i + 1];
  return NormalizeOr(glm::mix(_tangents[i], _tangents[i + 1], p.t), nearer);
}

Vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  return DirectionAt(Locate(distance, end));
}

Vec3 VertexPath::NormalAt(Place p, const Vec3& direction) const {
  const std::size_t i = static_cast<std::size_t>(p.index);
  if (i + 1 >= _normals.size()) return _normals[i];
  const Vec3 nearer = p.t < 0.5f ? _normals[i] : _normals[i + 1];
  // Blending two normals does not leave them square to the blended direction, so the part along it
  // is removed. The direction must belong to the same place.
  return OrthoNormal(glm::mix(_normals[i], _normals[i + 1], p.t), direction, nearer);
}

Vec3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
  const Place p = Locate(distance, end);
  return NormalAt(p, DirectionAt(p));
}

Quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  // Located once, so that direction and normal describe the same place.
  const Place p = Locate(distance, end);
  const Vec3 direction = DirectionAt(p);
  return LookRotation(direction, NormalAt(p, direction));
}

// Tests every piece in turn, so the cost grows with the number of vertices.
VertexPath::Place VertexPath::Closest(const Vec3& worldPoint) const {
  Place best{0, 0.f};
  float bestDist2 = glm::dot(worldPoint - _points[0], worldPoint - _points[0]);
  for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
    const Vec3 a = _points[i], ab = _points[i + 1] - a;
    const float len2 = glm::dot(ab, ab);
    // Projects the point onto the piece and clamps it to the ends. For a piece of (4,0,0) from the
    // origin, the point (1,3,0) gives 4 / 16 = 0.25, and (6,0,0) gives 1.5, clamped to 1.
    const float t = len2 > 0.f ? std::clamp(glm::dot(worldPoint - a, ab) / len2, 0.f, 1.f) : 0.f;
    const Vec3 off = worldPoint - (a + ab * t);
    const float dist2 = glm::dot(off, off);
    // On a tie the earlier piece wins, and with it the smaller distance along the path.
    if (dist2 < bestDist2) {
      bestDist2 = dist2;
      best = {static_cast<int>(i), t};
    }
  }
  return best;
}

float VertexPath::GetClosestDistanceAlongPath(const Vec3& worldPoint) const {
  const Place p = Closest(worldPoint);
  const std::size_t i = static_cast<std::size_t>(p.index);
  if (i + 1 >= _distances.size()) return _distances[i];
  // Interpolates distance the way Locate reads it back, so GetPointAtDistance returns the nearest
  // point for this result, up to rounding.
  return glm::mix(_distances[i], _distances[i + 1], p.t);
}

Vec3 VertexPath::GetClosestPointOnPath(const Vec3& worldPoint) const {
  const Place p = Closest(worldPoint);
  const std::size_t i = static_cast<std::size_t>(p.index);
  if (i + 1 >= _points.size()) return _points[i];
  return glm::mix(_points[i], _points[i + 1], p.t);
}

}  // namespace eng
