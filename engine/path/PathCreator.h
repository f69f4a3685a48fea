// Holds a BezierPath on a scene object. The path's points are in this
// object's local space; the sampled VertexPath is in world space and is
// resampled on demand after the path changes or the object moves.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"

namespace eng {

class PathCreator : public Component {
 public:
  PathCreator() = default;
  explicit PathCreator(BezierPath path) : _path(std::move(path)) {}

  // The path to read or edit; call NotifyPathModified after edits that others should hear of.
  BezierPath& Path() { return _path; }
  const BezierPath& Path() const { return _path; }
  // Replaces the path and raises PathUpdated.
  void SetPath(BezierPath path);
  // Back to a fresh default path; raises PathUpdated.
  void ResetPath();

  // The world-space samples, rebuilt when the path or this object's transform changed.
  const VertexPath& GetVertexPath() const;
  // Most a sample may stray from the curve, in world units.
  float MaxError() const { return _maxError; }
  void SetMaxError(float worldUnits);

  // Raises PathUpdated.
  void NotifyPathModified() { PathUpdated.Raise(); }
  Event<> PathUpdated;

 private:
  BezierPath _path;
  float _maxError = VertexPath::kDefaultMaxError;
  mutable VertexPath _vertexPath;
  mutable Mat4 _sampledWith{0.f};
  mutable std::uint64_t _sampledVersion = 0;
  mutable float _sampledMaxError = 0.f;  // 0: never sampled
};

}  // namespace eng
