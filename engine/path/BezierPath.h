// A chain of cubic Bézier segments stored as one point list:
//   [anchor0, control, control, anchor1, control, control, anchor2, ...]
// An open path has 3 × segments + 1 points; a closed one adds the wrap
// segment's two controls at the end (3 × anchors points). Points live in the
// holder's local space and are flattened into the path's plane.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/path/CubicBezier.h"

namespace eng {

// The plane the points are kept in: all three axes, or flattened to z = 0 / y = 0.
enum class PathSpace : std::uint8_t { Xyz, Xy, Xz };

// How the two controls around an anchor relate.
//   Aligned:   on one line through the anchor, each keeping its own length.
//   Mirrored:  on one line through the anchor, at equal lengths.
//   Free:      independent.
//   Automatic: recomputed from the anchors whenever an anchor moves.
enum class ControlPointMode : std::uint8_t { Aligned, Mirrored, Free, Automatic };

class BezierPath {
 public:
  // Two anchors at (-2,0,0) and (2,0,0), Automatic, control length 0.3.
  BezierPath();
  // Through `anchors` (at least two), with automatic controls.
  explicit BezierPath(std::span<const Vec3> anchors, bool closed = false, PathSpace space = PathSpace::Xyz);
  BezierPath(std::initializer_list<Vec3> anchors, bool closed = false, PathSpace space = PathSpace::Xyz)
      : BezierPath(std::span<const Vec3>(anchors.begin(), anchors.size()), closed, space) {}

  int NumPoints() const { return static_cast<int>(_points.size()); }
  int NumAnchors() const { return _closed ? NumPoints() / 3 : (NumPoints() + 2) / 3; }
  int NumSegments() const { return _closed ? NumAnchors() : NumAnchors() - 1; }
  static bool IsAnchor(int pointIndex) { return pointIndex % 3 == 0; }

  const Vec3& GetPoint(int i) const;
  const std::vector<Vec3>& Points() const { return _points; }
  // Anchor, control, control, anchor of one segment (the last one of a closed path wraps).
  CubicPoints GetPointsInSegment(int segment) const;

  // Moves point `i` (flattened into the path's plane). An anchor takes its own
  // controls along, except in Automatic, where the controls around it are
  // recomputed; a control keeps its partner in line in Aligned and Mirrored and
  // is refused in Automatic (switch mode first).
  void MovePoint(int i, Vec3 position);
  // Appends an anchor after the last one (before the wrap segment when closed).
  void AddSegmentToEnd(Vec3 anchorPosition);

  bool IsClosed() const { return _closed; }
  // Adds or removes the segment from the last anchor back to the first.
  void SetClosed(bool closed);

  PathSpace Space() const { return _space; }
  // Flattens every point into the new plane.
  void SetSpace(PathSpace space);

  ControlPointMode ControlMode() const { return _mode; }
  // To Automatic: recomputes the controls; to Aligned or Mirrored: lines them
  // up around each anchor; to Free: leaves them where they are.
  void SetControlPointMode(ControlPointMode mode);

  // Automatic control length, as a fraction of the distance to the neighbour anchor.
  float AutoControlLength() const { return _autoControlLength; }
  void SetAutoControlLength(float fraction);

  // Degrees the sampled normals are turned about the tangent (90 turns a level path's normal up).
  float GlobalNormalsAngle() const { return _globalNormalsAngle; }
  void SetGlobalNormalsAngle(float degrees);
  bool FlipNormals() const { return _flipNormals; }
  void SetFlipNormals(bool flip);

  // Stamp taken from one engine-wide counter on every change: equal stamps mean
  // equal contents, so a holder can tell when to resample.
  std::uint64_t Version() const { return _version; }

 private:
  int WrapPoint(int i) const;
  int WrapAnchor(int anchor) const;
  bool HasPrevControl(int anchor) const { return _closed || anchor > 0; }
  bool HasNextControl(int anchor) const { return _closed || anchor < NumAnchors() - 1; }
  int PrevControl(int anchor) const { return WrapPoint(anchor * 3 - 1); }
  int NextControl(int anchor) const { return anchor * 3 + 1; }
  Vec3 Flatten(Vec3 p) const;
  void AutoSetAnchor(int anchor);
  void AutoSetAround(int anchor);
  void AutoSetAll();
  void LineUpControls(int anchor);
  void Touch();

  std::vector<Vec3> _points;
  bool _closed = false;
  PathSpace _space = PathSpace::Xyz;
  ControlPointMode _mode = ControlPointMode::Automatic;
  float _autoControlLength = 0.3f;
  float _globalNormalsAngle = 0.f;
  bool _flipNormals = false;
  std::uint64_t _version = 0;
};

}  // namespace eng
