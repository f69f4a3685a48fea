/*
 * Keeps a chain of cubic segments editable as one flat point list, in which index i is an anchor
 * exactly when i % 3 == 0. New positions are flattened into the path's plane, then the controls
 * around them are shifted, realigned or rebuilt according to the mode. Every edit that is carried
 * out ends in Touch, so a holder notices it by comparing stamps, while refused edits return before
 * it. The index helpers derive everything from the point count and _closed, so an edit must bring
 * both into agreement before it calls them.
 */
#include "engine/path/BezierPath.h"

#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

// One counter for every path, so a copy and its source share a stamp only while equal.
std::uint64_t g_nextVersion = 0;

// Compared with squared lengths, so it stands for a length of 1e-6.
constexpr float kTinySquared = 1e-12f;

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The fallback avoids a division by zero. It is also returned when the length is NaN, because the
// comparison is then false.
Vec3 NormalizeOr(Vec3 v, Vec3 fallback) {
  const float len2 = glm::dot(v, v);
  return len2 > kTinySquared ? v / std::sqrt(len2) : fallback;
}

}  // namespace

BezierPath::BezierPath() : BezierPath({Vec3(-2.f, 0.f, 0.f), Vec3(2.f, 0.f, 0.f)}) {}

BezierPath::BezierPath(std::span<const Vec3> anchors, bool closed, PathSpace space)
    : _closed(closed), _space(space) {
  assert(anchors.size() >= 2 && "BezierPath needs at least two anchors");
  // Declared outside the if because the span may point at it until the loop below has finished.
  const Vec3 fallback[] = {Vec3(-2.f, 0.f, 0.f), Vec3(2.f, 0.f, 0.f)};
  if (anchors.size() < 2) {
    Log::Error("BezierPath: " + std::to_string(anchors.size()) +
               " anchors given, two needed; using the default");
    anchors = fallback;
  }
  _points.reserve(anchors.size() * 3);
  for (std::size_t a = 0; a < anchors.size(); ++a) {
    // Placeholders for the two controls before each later anchor, so three anchors give 1 + 2 * 3
    // = 7 points.
    if (a > 0) _points.insert(_points.end(), 2, Vec3(0.f));
    _points.push_back(Flatten(anchors[a]));
  }
  if (closed) _points.insert(_points.end(), 2, Vec3(0.f));
  // Has to wait until all anchors are in place, since each tangent is worked out from the
  // neighbours on both sides.
  AutoSetAll();
  Touch();
}

const Vec3& BezierPath::GetPoint(int i) const {
  assert(i >= 0 && i < NumPoints() && "BezierPath::GetPoint: index out of range (0 .. NumPoints() - 1)");
  return _points[static_cast<std::size_t>(i)];
}

CubicPoints BezierPath::GetPointsInSegment(int segment) const {
  assert(segment >= 0 && segment < NumSegments() &&
         "BezierPath::GetPointsInSegment: segment out of range (0 .. NumSegments() - 1)");
  const int s = segment * 3;
  // A closed path with three anchors has 9 points: segment 2 starts at 6, and its end 6 + 3 = 9
  // wraps to anchor 0. On an open path the wrap changes nothing.
  return {_points[static_cast<std::size_t>(s)], _points[static_cast<std::size_t>(s + 1)],
          _points[static_cast<std::size_t>(s + 2)], _points[static_cast<std::size_t>(WrapPoint(s + 3))]};
}

void BezierPath::MovePoint(int i, Vec3 position) {
  assert(i >= 0 && i < NumPoints() && "BezierPath::MovePoint: index out of range (0 .. NumPoints() - 1)");
  // Refused before anything is written, because a NaN in an anchor would spread into the controls
  // computed from it.
  if (!IsFinite(position)) {
    Log::Warning("BezierPath::MovePoint: point " + std::to_string(i) +
                 " given a position that is not a number");
    return;
  }
  const Vec3 target = Flatten(position);
  auto at = [this](int k) -> Vec3& { return _points[static_cast<std::size_t>(k)]; };

  if (IsAnchor(i)) {
    const int anchor = i / 3;
    // Taken before the anchor is overwritten. Shifting both controls by the same delta keeps their
    // offsets from the anchor, so Aligned and Mirrored still hold without realigning.
    const Vec3 delta = target - at(i);
    at(i) = target;
    if (_mode == ControlPointMode::Automatic) {
      AutoSetAround(anchor);
    } else {
      if (HasPrevControl(anchor)) at(PrevControl(anchor)) += delta;
      if (HasNextControl(anchor)) at(NextControl(anchor)) += delta;
    }
    Touch();
    return;
  }

  if (_mode == ControlPointMode::Automatic) {
    Log::Warning("BezierPath::MovePoint: point " + std::to_string(i) +
                 " is an automatic control; switch the path to Free, Aligned or Mirrored to move it");
    return;
  }
  at(i) = target;
  if (_mode != ControlPointMode::Free) {
    // The partner sits on the far side of the shared anchor.
    const bool outgoing = i % 3 == 1;
    // Point 5 is incoming and belongs to anchor (5 + 1) / 3 = 2. In a closed path of 9 points,
    // point 8 wraps to 0 and so belongs to anchor 0.
    const int anchor = outgoing ? (i - 1) / 3 : WrapPoint(i + 1) / 3;
    const bool hasPartner = outgoing ? HasPrevControl(anchor) : HasNextControl(anchor);
    // The end anchors of an open path have one control each, so there is nothing to realign.
    if (hasPartner) {
      const int partner = outgoing ? PrevControl(anchor) : NextControl(anchor);
      const Vec3 a = at(anchor * 3);
      // With the anchor at the origin, a control moved to (3,0,0) and its partner 2 away, Aligned
      // puts the partner at (-2,0,0) and Mirrored at (-3,0,0).
      const Vec3 away = a - target;
      const float len =
          _mode == ControlPointMode::Mirrored ? glm::length(away) : glm::length(at(partner) - a);
      // A control dropped onto its anchor gives no direction, so the partner stays where it was.
      if (glm::dot(away, away) > kTinySquared) at(partner) = a + glm::normalize(away) * len;
    }
  }
  Touch();
}

void BezierPath::AddSegmentToEnd(Vec3 anchorPosition) {
  if (!IsFinite(anchorPosition)) {
    Log::Warning("BezierPath::AddSegmentToEnd: the anchor's position is not a number");
    return;
  }
  const Vec3 anchor = Flatten(anchorPosition);
  const std::size_t lastAnchor = static_cast<std::size_t>((NumAnchors() - 1) * 3);
  if (!_closed) {
    // Continue smoothly out of the last anchor; the new end has one control halfway back.
    const Vec3 last = _points[lastAnchor];
    // Reflects the incoming control through the last anchor: with the anchor at (4,0,0) and the
    // control at (3,0,0), this gives (5,0,0). The joint then satisfies Aligned and Mirrored as it
    // is.
    const Vec3 out = last + (last - _points[lastAnchor - 1]);
    const Vec3 in = (out + anchor) * 0.5f;
    _points.insert(_points.end(), {out, in, anchor});
  } else {
    // The wrap controls stay with the old last anchor and the first anchor.
    const Vec3 wrapOut = _points[lastAnchor + 1];
    const Vec3 wrapIn = _points[lastAnchor + 2];
    // Inserts between the two wrap controls, so L, wrapOut, wrapIn becomes L, wrapOut, control,
    // new anchor, control, wrapIn. The wrap segment then starts at the new anchor and still ends
    // with wrapIn.
    _points.insert(_points.begin() + static_cast<std::ptrdiff_t>(lastAnchor + 2),
                   {(wrapOut + anchor) * 0.5f, anchor, (anchor + wrapIn) * 0.5f});
    // The new controls were placed halfway towards different points and need not be in line with
    // the anchor. The other anchors keep their controls, so this one alone is realigned.
    if (_mode == ControlPointMode::Aligned || _mode == ControlPointMode::Mirrored)
      LineUpControls(NumAnchors() - 1);
  }
  if (_mode == ControlPointMode::Automatic) AutoSetAll();
  Touch();
}

void BezierPath::SetClosed(bool closed) {
  if (closed == _closed) return;
  if (closed) {
    const std::size_t last = _points.size() - 1;
    // Each new control is the reflection of the existing one through its end anchor, which keeps
    // both joints straight and equal in length.
    const Vec3 out = _points[last] + (_points[last] - _points[last - 1]);
    const Vec3 in = _points[0] + (_points[0] - _points[1]);
    _points.insert(_points.end(), {out, in});
  } else {
    _points.resize(_points.size() - 2);
  }
  // Must be set before AutoSetAll, which uses it to count anchors and to decide whether the end
  // anchors have two controls.
  _closed = closed;
  if (_mode == ControlPointMode::Automatic) AutoSetAll();
  Touch();
}

void BezierPath::SetSpace(PathSpace space) {
  if (space == _space) return;
  _space = space;
  // The dropped coordinate is lost, so returning to Xyz does not bring it back. Controls in line
  // with their anchor stay in line when projected, so only Automatic needs recomputing, as its
  // lengths depend on anchor distances.
  for (Vec3& p : _points) p = Flatten(p);
  if (_mode == ControlPointMode::Automatic) AutoSetAll();
  Touch();
}

void BezierPath::SetControlPointMode(ControlPointMode mode) {
  if (mode == _mode) return;
  // Stored first because LineUpControls reads it to choose between separate and equal lengths.
  _mode = mode;
  if (mode == ControlPointMode::Automatic) {
    AutoSetAll();
  } else if (mode != ControlPointMode::Free) {
    for (int a = 0; a < NumAnchors(); ++a) LineUpControls(a);
  }
  Touch();
}

void BezierPath::SetAutoControlLength(float fraction) {
  // Zero is accepted and puts the automatic controls on their anchors.
  if (!(fraction >= 0.f) || !std::isfinite(fraction)) {
    Log::Warning("BezierPath::SetAutoControlLength: the length must be a number >= 0; keeping " +
                 std::to_string(_autoControlLength));
    return;
  }
  _autoControlLength = fraction;
  if (_mode == ControlPointMode::Automatic) AutoSetAll();
  Touch();
}

void BezierPath::SetGlobalNormalsAngle(float degrees) {
  if (!std::isfinite(degrees)) {
    Log::Warning("BezierPath::SetGlobalNormalsAngle: the angle must be a number; keeping " +
                 std::to_string(_globalNormalsAngle));
    return;
  }
  // No point moves. The angle is applied during sampling, so the new stamp is what tells a holder
  // to resample.
  _globalNormalsAngle = degrees;
  Touch();
}

void BezierPath::SetFlipNormals(bool flip) {
  _flipNormals = flip;
  Touch();
}

int BezierPath::WrapPoint(int i) const {
  const int n = NumPoints();
  // The remainder of a negative number is negative or zero in C++, hence the added n: with 9
  // points, -1 becomes 8, the control before anchor 0.
  return ((i % n) + n) % n;
}

int BezierPath::WrapAnchor(int anchor) const {
  const int n = NumAnchors();
  return ((anchor % n) + n) % n;
}

Vec3 BezierPath::Flatten(Vec3 p) const {
  switch (_space) {
    case PathSpace::Xy:
      p.z = 0.f;
      break;
    case PathSpace::Xz:
      p.y = 0.f;
      break;
    case PathSpace::Xyz:
      break;
  }
  return p;
}

// Places the controls on one tangent through the anchor, each at its own fraction of the distance
// to the neighbour. With the anchor at the origin, neighbours at (-10,0,0) and (0,10,0) and a
// fraction of 0.3, the tangent is about (0.71,0.71,0) and the controls lie 3 units out, near
// (-2.12,-2.12,0) and (2.12,2.12,0).
void BezierPath::AutoSetAnchor(int anchor) {
  const Vec3 a = _points[static_cast<std::size_t>(anchor * 3)];
  const bool hasPrev = HasPrevControl(anchor), hasNext = HasNextControl(anchor);
  const Vec3 prev = hasPrev ? _points[static_cast<std::size_t>(WrapAnchor(anchor - 1) * 3)] : a;
  const Vec3 next = hasNext ? _points[static_cast<std::size_t>(WrapAnchor(anchor + 1) * 3)] : a;
  const float prevDist = glm::length(prev - a), nextDist = glm::length(next - a);

  Vec3 tangent;
  if (hasPrev && hasNext) {
    // Perpendicular to the bisector of the angle at the anchor.
    const Vec3 toNext = NormalizeOr(next - a, Vec3(0.f)), toPrev = NormalizeOr(prev - a, Vec3(0.f));
    const Vec3 along = toNext - toPrev;
    if (glm::dot(along, along) > kTinySquared) {
      tangent = glm::normalize(along);
    } else {
      // Both neighbours on one side (a hairpin, or a closed two-anchor loop): turn round sideways.
      const Vec3 planeNormal = _space == PathSpace::Xy ? Vectors::Forward : Vectors::Up;
      // The plane's normal keeps the sideways tangent inside a flat path's plane. If toNext is
      // parallel to that normal, the cross product vanishes and toNext itself is used.
      tangent = NormalizeOr(glm::cross(planeNormal, toNext), toNext);
    }
  } else {
    // An end points at its one neighbour.
    tangent = hasNext ? NormalizeOr(next - a, Vec3(0.f)) : -NormalizeOr(prev - a, Vec3(0.f));
  }

  if (hasPrev)
    _points[static_cast<std::size_t>(PrevControl(anchor))] = a - tangent * (_autoControlLength * prevDist);
  if (hasNext)
    _points[static_cast<std::size_t>(NextControl(anchor))] = a + tangent * (_autoControlLength * nextDist);
}

void BezierPath::AutoSetAround(int anchor) {
  // A neighbour's tangent depends on this anchor too.
  const int n = NumAnchors();
  // The order does not matter, since AutoSetAnchor reads anchors and writes controls. In a closed
  // path with two anchors the neighbour is simply set twice, with the same result.
  for (int a = anchor - 1; a <= anchor + 1; ++a)
    if (_closed || (a >= 0 && a < n)) AutoSetAnchor(WrapAnchor(a));
}

void BezierPath::AutoSetAll() {
  for (int a = 0; a < NumAnchors(); ++a) AutoSetAnchor(a);
}

// Takes the direction from the incoming to the outgoing control and lays both on that line through
// the anchor. Mirrored averages the lengths, so 1 and 3 both become 2.
void BezierPath::LineUpControls(int anchor) {
  if (!HasPrevControl(anchor) || !HasNextControl(anchor)) return;
  Vec3& in = _points[static_cast<std::size_t>(PrevControl(anchor))];
  Vec3& out = _points[static_cast<std::size_t>(NextControl(anchor))];
  const Vec3 a = _points[static_cast<std::size_t>(anchor * 3)];
  const Vec3 along = out - in;
  // Coinciding controls define no line and are left as they are.
  if (glm::dot(along, along) <= kTinySquared) return;
  const Vec3 dir = glm::normalize(along);
  float inLen = glm::length(in - a), outLen = glm::length(out - a);
  if (_mode == ControlPointMode::Mirrored) inLen = outLen = (inLen + outLen) * 0.5f;
  in = a - dir * inLen;
  out = a + dir * outLen;
}

// Incrementing first makes 1 the lowest stamp, so 0 can mean that nothing has been sampled yet.
void BezierPath::Touch() { _version = ++g_nextVersion; }

}  // namespace eng
