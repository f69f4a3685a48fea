/*
 * Derives a rect from anchors, pivot and size delta against the parent's rect, and keeps the
 * Transform's position in step with it. _anchored is the offset from the anchor reference, and
 * _written is the local position last accounted for. Any gap between _written and the Transform's
 * real position is a move made from outside, which SyncPosition() adds to _anchored. Setters sync
 * at once, and the canvas queries sync the whole chain of parents before they build a matrix.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace eng {

void RectTransform::SetAnchorMin(Vec2 a) { SetAnchors(a, _anchorMax); }
void RectTransform::SetAnchorMax(Vec2 a) { SetAnchors(_anchorMin, a); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  SyncPosition(ParentRect());
}

void RectTransform::SetPivot(Vec2 p) {
  _pivot = p;
  SyncPosition(ParentRect());
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec3& lp = GetTransform().LocalPosition();
  // Counts an outside move not yet synced: with _anchored 10, _written 100 and the Transform at
  // 130, the result is 40.
  return _anchored + (Vec2(lp.x, lp.y) - _written);
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  const Vec3& lp = GetTransform().LocalPosition();
  _written = Vec2(lp.x, lp.y);  // drop any outside move: this value wins
  _anchored = p;
  SyncPosition(ParentRect());
}

void RectTransform::SetSizeDelta(Vec2 s) {
  _sizeDelta = s;
  SyncPosition(ParentRect());
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int a = static_cast<int>(axis);
  Vec2 delta = _sizeDelta;
  // The anchors already supply their span of the parent. For size 200 with anchors 0 and 0.5 in a
  // parent 300 wide, the delta is 200 - 150 = 50.
  delta[a] = size - (_anchorMax[a] - _anchorMin[a]) * ParentRect().Size()[a];
  SetSizeDelta(delta);
}

float RectTransform::LocalRotationZ() const { return GetTransform().LocalEulerAngles().z; }

void RectTransform::SetLocalRotationZ(float degrees) {
  GetTransform().SetLocalEulerAngles({0.f, 0.f, degrees});
}

Vec2 RectTransform::LocalScale() const {
  const Vec3& s = GetTransform().LocalScale();
  return {s.x, s.y};
}

void RectTransform::SetLocalScale(Vec2 s) {
  // Keeps the z scale, which the two-axis setter has no value for.
  GetTransform().SetLocalScale({s.x, s.y, GetTransform().LocalScale().z});
}

Rect RectTransform::ComputeRect(const Rect& parent) const {
  // The pivot is the origin of the rect. Anchors 0 and 1 in a parent 400 wide, delta -20 and pivot
  // 0.5 give a width of 380 and X = -190.
  const Vec2 size = (_anchorMax - _anchorMin) * parent.Size() + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::LocalRect() const {
  if (_parts.canvas && _parts.canvas->IsRoot()) return _parts.canvas->RootRect();
  // Climbs through the parents until a root canvas supplies its rect or no parent rect is left,
  // which counts as an empty one, so the cost grows with depth.
  return ComputeRect(ParentRect());
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  return parent ? parent->LocalRect() : Rect{};
}

RectTransform* RectTransform::ParentRectTransform() const {
  const Transform* p = GetTransform().Parent();
  return p ? p->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
  // Overwritten on the way up, so the outermost canvas wins over nested ones.
  Canvas* found = nullptr;
  for (const RectTransform* r = this; r; r = r->ParentRectTransform())
    if (r->_parts.canvas) found = r->_parts.canvas;
  return found;
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  // With split anchors the reference lies between them at the pivot's share. Anchors 0 and 1 with
  // pivot 0.25 in a parent from -200 to 200 give -200 + 0.25 * 400 = -100.
  const Vec2 at = glm::mix(_anchorMin, _anchorMax, _pivot);
  return {parent.X + at.x * parent.Width, parent.Y + at.y * parent.Height};
}

void RectTransform::SyncPosition(const Rect& parentRect) {
  // A root canvas's Transform belongs to the scene (world canvases) or to nothing (screen ones).
  if (_parts.canvas && _parts.canvas->IsRoot()) return;
  Transform& t = GetTransform();
  const Vec3 lp = t.LocalPosition();
  // An outside move has to be taken in before the target is computed, or the write below would
  // undo it.
  _anchored += Vec2(lp.x, lp.y) - _written;
  const Vec2 want = AnchorReference(parentRect) + _anchored;
  if (want.x != lp.x || want.y != lp.y) t.SetLocalPosition({want.x, want.y, lp.z});
  _written = want;
}

void RectTransform::SyncBranch() {
  std::vector<RectTransform*> chain;
  for (RectTransform* r = this; r; r = r->ParentRectTransform()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncPosition((*it)->ParentRect());
}

Mat4 RectTransform::LocalMatrix() const {
  const Transform& t = GetTransform();
  // Scaling the rotation's columns and then setting the last one equals translation times rotation
  // times scale, so a point is scaled first.
  Mat4 m = glm::mat4_cast(t.LocalRotation());
  const Vec3& s = t.LocalScale();
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vec4(t.LocalPosition(), 1.f);
  return m;
}

Mat4 RectTransform::LocalToCanvas() {
  SyncBranch();
  Mat4 m{1.f};
  // Parents multiply from the left. The loop stops before the root canvas's own matrix, so results
  // stay in canvas units; WorldCorners() adds the step to the world.
  for (RectTransform* r = this; r; r = r->ParentRectTransform()) {
    if (r->_parts.canvas && r->_parts.canvas->IsRoot()) break;
    m = r->LocalMatrix() * m;
  }
  return m;
}

std::array<Vec3, 4> RectTransform::CanvasCorners() {
  const Mat4 m = LocalToCanvas();
  const Rect r = LocalRect();
  const Vec2 c[4] = {{r.X, r.Y}, {r.XMax(), r.Y}, {r.XMax(), r.YMax()}, {r.X, r.YMax()}};
  std::array<Vec3, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = Vec3(m * Vec4(c[i], 0.f, 1.f));
  return out;
}

Rect RectTransform::CanvasRect() {
  const auto c = CanvasCorners();
  // For a rotated rect this is the upright box around its four corners, larger than the rect
  // itself.
  Vec2 lo(c[0]), hi(c[0]);
  for (const Vec3& p : c) {
    lo = glm::min(lo, Vec2(p));
    hi = glm::max(hi, Vec2(p));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
  auto c = CanvasCorners();
  if (const Canvas* canvas = GetCanvas()) {
    const Mat4 m = canvas->CanvasToWorld();
    for (Vec3& p : c) p = Vec3(m * Vec4(p, 1.f));
  }
  return c;
}

bool RectTransform::RayToLocal(const Mat4& localToCanvas, const Ray& canvasRay, Vec2& local) const {
  // In local space the rect lies on z = 0, so the hit is where o.z + t * d.z is zero: o.z = 10 and
  // d.z = -2 give t = 5. The direction takes w = 0 so that translation does not shift it.
  const Mat4 inv = glm::inverse(localToCanvas);
  const Vec3 o(inv * Vec4(canvasRay.Origin(), 1.f));
  const Vec3 d(inv * Vec4(canvasRay.Direction(), 0.f));
  // A ray parallel to the plane has no single hit.
  if (std::abs(d.z) < 1e-9f) return false;
  const float t = -o.z / d.z;
  // Rejects a plane behind the ray's origin, and the infinities or NaN that inverting a matrix
  // with zero scale can bring. The output stays untouched on failure.
  if (t < 0.f || !std::isfinite(t)) return false;
  local = Vec2(o + d * t);
  return true;
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) {
  const Canvas* canvas = GetCanvas();
  Ray ray;
  if (!canvas || !canvas->ScreenRay(screenPoint, ray)) return false;
  return RayToLocal(LocalToCanvas(), ray, local);
}

RectTransform& RequireRectTransform(GameObject& go) {
  // Components call this from Awake(), so one added to a plain object gets its rect there.
  if (auto* r = go.GetComponent<RectTransform>()) return *r;
  return *go.AddComponent<RectTransform>();
}

RectTransform* CreateUiObject(std::string name, RectTransform* parent) {
  GameObject* go = CreateGameObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
  return go->AddComponent<RectTransform>();
}

}  // namespace eng
