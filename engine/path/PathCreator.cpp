/*
 * Caches the world-space samples of a path and rebuilds them on request. Staleness is found by
 * comparing the path's stamp, the object's matrix and the error limit with those of the last
 * build, so edits made through Path() are noticed without a notification.
 */
#include "engine/path/PathCreator.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

void PathCreator::SetPath(BezierPath path) {
  _path = std::move(path);
  NotifyPathModified();
}

void PathCreator::ResetPath() { SetPath(BezierPath()); }

void PathCreator::SetMaxError(float worldUnits) {
  if (!(worldUnits > 0.f) || !std::isfinite(worldUnits)) {
    Log::Warning("PathCreator::SetMaxError: the error must be above 0; keeping " + std::to_string(_maxError));
    return;
  }
  _maxError = worldUnits;
}

const VertexPath& PathCreator::GetVertexPath() const {
  const Mat4& localToWorld = GetTransform().LocalToWorldMatrix();
  // SetMaxError admits only values above 0, so the initial 0 forces a first build.
  if (_sampledVersion != _path.Version() || _sampledWith != localToWorld || _sampledMaxError != _maxError) {
    _vertexPath = VertexPath(_path, localToWorld, _maxError);
    _sampledVersion = _path.Version();
    _sampledWith = localToWorld;
    _sampledMaxError = _maxError;
  }
  return _vertexPath;
}

}  // namespace eng
