// A BezierPath sampled into a polyline in world space, for moving things along
// it: points, unit tangents, normals and cumulative distances. Sampling is
// adaptive (each piece stays within `maxError` of the curve), so a 20-unit arc
// keeps its length and shape to well under 0.01.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class BezierPath;
class Transform;

// What a distance past either end means: wrap round, ping-pong, or hold the end.
enum class EndOfPathInstruction : std::uint8_t { Loop, Reverse, Stop };

class VertexPath {
 public:
  static constexpr float kDefaultMaxError = 0.002f;

  // One point at the origin, length 0.
  VertexPath();
  // Samples `path` with its points mapped through `localToWorld`.
  explicit VertexPath(const BezierPath& path, const Mat4& localToWorld = Mat4(1.f),
                      float maxError = kDefaultMaxError);
  // Samples `path` held in the local space of `space`.
  VertexPath(const BezierPath& path, const Transform& space, float maxError = kDefaultMaxError);

  float Length() const { return _distances.back(); }
  int NumPoints() const { return static_cast<int>(_points.size()); }
  bool IsClosed() const { return _closed; }

  // Per-vertex values; index 0 .. NumPoints() - 1.
  const Vec3& GetPoint(int i) const;
  const Vec3& GetTangent(int i) const;
  const Vec3& GetNormal(int i) const;
  float GetDistance(int i) const;  // along the path from the start
  const std::vector<Vec3>& Points() const { return _points; }
  const std::vector<float>& Distances() const { return _distances; }

  // Along the path by `distance`; Loop by default (the end itself reads as the end).
  Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Unit tangent in the path's own direction (not flipped on Reverse's way back).
  Vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Unit normal, square to the tangent, after GlobalNormalsAngle and FlipNormals.
  Vec3 GetNormalAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Looks along the tangent with the normal as up.
  Quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

  // Distance along the path of the path point nearest `worldPoint`.
  float GetClosestDistanceAlongPath(const Vec3& worldPoint) const;
  Vec3 GetClosestPointOnPath(const Vec3& worldPoint) const;

 private:
  struct Place {
    int index;  // vertex before the place
    float t;    // 0..1 towards the next vertex
  };
  Place Locate(float distance, EndOfPathInstruction end) const;
  Place Closest(const Vec3& worldPoint) const;
  Vec3 DirectionAt(Place p) const;
  Vec3 NormalAt(Place p, const Vec3& direction) const;
  void Sample(const BezierPath& path, const Mat4& localToWorld, float maxError);
  void BuildNormals(const BezierPath& path, const Mat4& localToWorld);

  std::vector<Vec3> _points;
  std::vector<Vec3> _tangents;
  std::vector<Vec3> _normals;
  std::vector<float> _distances;
  bool _closed = false;
};

}  // namespace eng
