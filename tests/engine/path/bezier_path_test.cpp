/*
 * Pins down how an editable cubic path keeps its flat list of points consistent while it is
 * edited. Anchor a sits at index 3a, with its incoming control just before it and its outgoing one
 * just after; on a closed path the first anchor's incoming control is the last point. The control
 * mode decides what an edit drags along: Automatic derives the controls from the anchors, Aligned
 * and Mirrored keep the two controls of an anchor in line, and Free leaves them independent. The
 * path's space flattens points, and a version number tells readers that something changed.
 */
#include "engine/path/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace {

using eng::BezierPath;
using eng::ControlPointMode;
using eng::PathSpace;
using eng::Vec3;

void ExpectNear(const Vec3& got, const Vec3& want, const char* what, float tol = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST(BezierPath, FreshPathIsTwoAutomaticAnchors) {
  const BezierPath path;
  EXPECT_EQ(path.NumPoints(), 4);
  EXPECT_EQ(path.NumAnchors(), 2);
  EXPECT_EQ(path.NumSegments(), 1);
  EXPECT_FALSE(path.IsClosed());
  EXPECT_EQ(path.ControlMode(), ControlPointMode::Automatic);
  EXPECT_EQ(path.Space(), PathSpace::Xyz);
  EXPECT_FLOAT_EQ(path.AutoControlLength(), 0.3f);
  ExpectNear(path.GetPoint(0), {-2.f, 0.f, 0.f}, "anchor 0");
  ExpectNear(path.GetPoint(3), {2.f, 0.f, 0.f}, "anchor 1");
  // Ends point at their neighbour, 0.3 of the way.
  ExpectNear(path.GetPoint(1), {-0.8f, 0.f, 0.f}, "control 1");
  // The anchors are 4 apart, so each control sits 0.3 x 4 = 1.2 from its own anchor: -2 + 1.2 =
  // -0.8 and 2 - 1.2 = 0.8.
  ExpectNear(path.GetPoint(2), {0.8f, 0.f, 0.f}, "control 2");
}

TEST(BezierPath, PointCountsOpenAndClosed) {
  struct Case {
    int anchors;
    bool closed;
    int points, segments;
  };
  // An open path of n anchors has 3n - 2 points and n - 1 segments. Closing adds two controls and
  // the wrap segment, which makes 3n and n: 3 open anchors give 7 points, 4 closed ones give 12.
  for (const Case c :
       {Case{2, false, 4, 1}, Case{3, false, 7, 2}, Case{2, true, 6, 2}, Case{4, true, 12, 4}}) {
    std::vector<Vec3> anchors;
    for (int i = 0; i < c.anchors; ++i) anchors.push_back({float(i), float(i * i), 0.f});
    BezierPath path(anchors, c.closed);
    EXPECT_EQ(path.NumPoints(), c.points) << c.anchors << (c.closed ? " closed" : " open");
    EXPECT_EQ(path.NumAnchors(), c.anchors);
    EXPECT_EQ(path.NumSegments(), c.segments);
    for (int a = 0; a < c.anchors; ++a) ExpectNear(path.GetPoint(a * 3), anchors[a], "anchor kept");

    // Open or closed, a new anchor brings three points and lands at index 3 x the old anchor
    // count, so at 6 in both two-anchor cases.
    path.AddSegmentToEnd({9.f, 9.f, 9.f});
    EXPECT_EQ(path.NumAnchors(), c.anchors + 1);
    EXPECT_EQ(path.NumPoints(), c.points + 3);
    ExpectNear(path.GetPoint(c.anchors * 3), {9.f, 9.f, 9.f}, "appended anchor is the last");

    path.SetClosed(!c.closed);
    // One anchor was added above, so a closed path now opens to c.anchors segments and an open one
    // closes to one more: 2 closed anchors become 3 open ones with 2 segments.
    EXPECT_EQ(path.NumSegments(), c.closed ? c.anchors : c.anchors + 1);
    EXPECT_EQ(path.NumAnchors(), c.anchors + 1);
  }
}

TEST(BezierPath, AutomaticControlsFollowTheAnchors) {
  BezierPath path({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {4.f, 4.f, 0.f}});
  path.SetAutoControlLength(0.5f);
  // Middle anchor: tangent square to the bisector of the corner, lengths 0.5 x 4.
  const Vec3 dir = glm::normalize(Vec3(1.f, 1.f, 0.f));
  // From the middle anchor the neighbours lie along (-1, 0, 0) and (0, 1, 0); the second minus the
  // first is (1, 1, 0), the direction of the tangent.
  ExpectNear(path.GetPoint(2), Vec3(4.f, 0.f, 0.f) - dir * 2.f, "incoming control");
  ExpectNear(path.GetPoint(4), Vec3(4.f, 0.f, 0.f) + dir * 2.f, "outgoing control");

  // Moving the middle anchor re-aims the ends at it too.
  path.MovePoint(3, {0.f, 4.f, 0.f});
  // Each end is 4 from the moved anchor and its control goes half of that: (0, 0, 0) to (0, 2, 0),
  // and (4, 4, 0) back to (2, 4, 0).
  ExpectNear(path.GetPoint(1), {0.f, 2.f, 0.f}, "start control points at the moved anchor");
  ExpectNear(path.GetPoint(5), {2.f, 4.f, 0.f}, "end control points at the moved anchor");

  // A hairpin (both neighbours on one side) turns round sideways instead of collapsing.
  BezierPath hairpin({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {0.f, 0.f, 0.f}}, false, PathSpace::Xy);
  // Both neighbours lie along (-1, 0, 0), so their difference is zero and gives no tangent to
  // normalize. The substitute direction must keep the controls apart and, as the next check shows,
  // within the Xy plane.
  EXPECT_GT(glm::distance(hairpin.GetPoint(2), hairpin.GetPoint(4)), 1.f);
  EXPECT_NEAR(hairpin.GetPoint(4).z, 0.f, 1e-6f);
}

TEST(BezierPath, SwitchingToFreeKeepsControlsAndThenMovesThemAlone) {
  BezierPath path({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {8.f, 2.f, 0.f}});
  const std::vector<Vec3> before = path.Points();
  path.SetControlPointMode(ControlPointMode::Free);
  // Compared exactly: the switch only changes what later edits do, and recomputes no point.
  EXPECT_EQ(path.Points(), before);

  path.MovePoint(2, {3.f, 5.f, 0.f});
  for (int i = 0; i < path.NumPoints(); ++i)
    if (i != 2) ExpectNear(path.GetPoint(i), before[i], "other points untouched");

  // An anchor carries its own controls, and nothing else.
  path.MovePoint(3, {4.f, 1.f, 0.f});
  // The anchor goes from (4, 0, 0) to (4, 1, 0), so the control placed at (3, 5, 0) gets the same
  // shift of 1 in y.
  ExpectNear(path.GetPoint(2), {3.f, 6.f, 0.f}, "incoming control moved with anchor");
  ExpectNear(path.GetPoint(4), before[4] + Vec3(0.f, 1.f, 0.f), "outgoing control moved with anchor");
  // In Automatic mode this control would have been aimed again at the moved anchor.
  ExpectNear(path.GetPoint(1), before[1], "neighbour's control stays");
}

TEST(BezierPath, AlignedAndMirroredKeepThePartnerInLine) {
  for (const ControlPointMode mode : {ControlPointMode::Aligned, ControlPointMode::Mirrored}) {
    BezierPath path({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {8.f, 0.f, 0.f}});
    path.SetControlPointMode(mode);
    const Vec3 anchor = path.GetPoint(3);
    // Taken before the move, because Aligned keeps the partner's own length (0.3 x 4 = 1.2) while
    // Mirrored replaces it with the 3 of the moved control.
    const float partnerLen = glm::distance(path.GetPoint(4), anchor);
    path.MovePoint(2, anchor + Vec3(0.f, -3.f, 0.f));
    const Vec3 partner = path.GetPoint(4) - anchor;
    const float wantLen = mode == ControlPointMode::Mirrored ? 3.f : partnerLen;
    ExpectNear(partner, Vec3(0.f, wantLen, 0.f), mode == ControlPointMode::Mirrored ? "mirrored" : "aligned");
  }

  // Switching to Aligned lines up a corner made in Free.
  BezierPath path({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {8.f, 0.f, 0.f}});
  path.SetControlPointMode(ControlPointMode::Free);
  path.MovePoint(2, {4.f, 3.f, 0.f});
  path.SetControlPointMode(ControlPointMode::Aligned);
  const Vec3 in = glm::normalize(path.GetPoint(2) - path.GetPoint(3));
  const Vec3 out = glm::normalize(path.GetPoint(4) - path.GetPoint(3));
  // Before the switch the incoming control was straight above the anchor and the outgoing one
  // along +x, a dot product of 0. Reaching -1 shows that the mode change itself lines them up,
  // without a further MovePoint.
  EXPECT_NEAR(glm::dot(in, out), -1.f, 1e-5f);
}

TEST(BezierPath, MisuseIsRefusedWithAWarning) {
  eng::LogCapture capture;
  BezierPath path;
  const std::vector<Vec3> before = path.Points();
  path.MovePoint(1, {0.f, 9.f, 0.f});
  path.SetAutoControlLength(-1.f);
  // This change is allowed and logs nothing. The four lines counted below come from moving a
  // control in Automatic mode, the negative length, the NaN anchor and the infinite new anchor.
  path.SetControlPointMode(ControlPointMode::Free);
  path.MovePoint(0, {std::nanf(""), 0.f, 0.f});
  path.AddSegmentToEnd({0.f, INFINITY, 0.f});
  // Also rules out a stored NaN, since NaN is never equal to itself.
  EXPECT_EQ(path.Points(), before);
  EXPECT_FLOAT_EQ(path.AutoControlLength(), 0.3f);
  ASSERT_EQ(capture.Lines().size(), 4u);
  EXPECT_NE(capture.Lines()[0].text.find("switch the path to Free"), std::string::npos);
}

TEST(BezierPath, PointsAreFlattenedIntoThePathsPlane) {
  BezierPath path({{0.f, 1.f, 2.f}, {3.f, 4.f, 5.f}}, false, PathSpace::Xz);
  for (const Vec3& p : path.Points()) EXPECT_EQ(p.y, 0.f);
  path.MovePoint(3, {6.f, 7.f, 8.f});
  ExpectNear(path.GetPoint(3), {6.f, 0.f, 8.f}, "moved anchor flattened");
  path.AddSegmentToEnd({1.f, 1.f, 1.f});
  path.SetSpace(PathSpace::Xy);
  // The anchors had z of 2, 8 and 1, so zeros here show that SetSpace rewrites points already
  // stored, not just later ones.
  for (const Vec3& p : path.Points()) EXPECT_EQ(p.z, 0.f);
}

TEST(BezierPath, ClosedPathWrapsAndAddsBeforeTheWrap) {
  // A square loop: every anchor's controls are square to its diagonal, equal length.
  BezierPath path({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {4.f, 4.f, 0.f}, {0.f, 4.f, 0.f}}, true);
  // Four closed anchors give points 0 to 11, so segment 3 takes 9, 10 and 11 and then wraps to 0.
  const auto wrap = path.GetPointsInSegment(3);
  ExpectNear(wrap[0], {0.f, 4.f, 0.f}, "wrap starts at the last anchor");
  ExpectNear(wrap[3], {0.f, 0.f, 0.f}, "wrap ends at the first anchor");
  // The first anchor's neighbours lie along (0, 1, 0) and (1, 0, 0), which makes the tangent (1,
  // -1, 0); the control sits 0.3 x 4 = 1.2 back along it.
  ExpectNear(path.GetPoint(11), Vec3(0.f, 0.f, 0.f) - glm::normalize(Vec3(1.f, -1.f, 0.f)) * 1.2f,
             "first anchor's incoming control is the last point");

  path.SetControlPointMode(ControlPointMode::Free);
  // Free mode doesn't derive controls from anchors, so the insertion has to carry these two over.
  // Point 10 stays, the new anchor takes 12 with its controls at 11 and 13, and the old point 11
  // moves to 14.
  const Vec3 wrapOut = path.GetPoint(10), wrapIn = path.GetPoint(11);
  path.AddSegmentToEnd({-2.f, 2.f, 0.f});
  EXPECT_EQ(path.NumAnchors(), 5);
  ExpectNear(path.GetPoint(10), wrapOut, "old last anchor keeps its outgoing control");
  ExpectNear(path.GetPoint(12), {-2.f, 2.f, 0.f}, "new anchor is last");
  ExpectNear(path.GetPoint(14), wrapIn, "first anchor keeps its incoming control");
}

TEST(BezierPath, VersionMovesOnEveryChangeAndCopiesShareIt) {
  BezierPath path;
  const BezierPath copy = path;
  EXPECT_EQ(copy.Version(), path.Version());
  std::uint64_t seen = path.Version();
  // Records the version it has just seen, so each call covers only the edits since the call
  // before.
  auto changed = [&] {
    const bool moved = path.Version() != seen;
    seen = path.Version();
    return moved;
  };
  path.MovePoint(0, {-3.f, 0.f, 0.f});
  EXPECT_TRUE(changed());
  path.SetGlobalNormalsAngle(90.f);
  EXPECT_TRUE(changed());
  path.SetFlipNormals(true);
  EXPECT_TRUE(changed());
  path.SetControlPointMode(ControlPointMode::Free);
  EXPECT_TRUE(changed());
  // Two fresh paths hold the same points yet differ in version. A counter starting at zero in each
  // object would fail here, and a reader comparing versions could mistake one path for another.
  EXPECT_NE(BezierPath().Version(), BezierPath().Version());
}

}  // namespace
