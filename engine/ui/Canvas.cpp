/*
 * Lays out, draws and hit-tests a tree of UI elements starting from one root rectangle. Drawing
 * and hit-testing walk the tree alike, parents before children and siblings in order, carrying a
 * matrix and a rectangle down, so the last graphic hit is also the one drawn on top. Screen
 * canvases apply their pixel scale in the root matrix; world canvases keep quads in canvas units
 * and pass the world matrix along. The canvas also enters itself in its RectTransform's parts,
 * where nested canvases look for one above them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

// Screen rays start this far in front of every element.
constexpr float kRayStart = -1000.f;

// Null makes both walks skip the child with everything below it, even descendants that have a
// RectTransform of their own.
RectTransform* ChildRect(const Transform& t, int i) {
  GameObject& go = t.GetChild(i)->GetGameObject();
  if (!go.ActiveInHierarchy()) return nullptr;
  return go.GetComponent<RectTransform>();
}

struct CollectState {
  std::vector<UiQuad>& out;
  bool flatten;
};

void CollectNode(RectTransform& rt, const Mat4& m, const Rect& rect, float alpha, CollectState& s) {
  const UiParts& parts = rt.Parts();
  // Groups multiply down the branch: 0.5 inside 0.5 draws at 0.25. A disabled group changes
  // nothing.
  if (parts.group && parts.group->Enabled()) alpha *= std::clamp(parts.group->Alpha, 0.f, 1.f);
  if (alpha <= 0.f) return;  // nothing below can show
  // Drawn before the children, so they land on top of their parent.
  if (parts.graphic && parts.graphic->Enabled()) {
    UiMesh mesh(s.out, m, alpha, s.flatten);
    parts.graphic->Populate(mesh, rect);
  }
  const Transform& t = rt.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i)
    if (RectTransform* child = ChildRect(t, i))
      CollectNode(*child, m * child->LocalMatrix(), child->ComputeRect(rect), alpha, s);
}

void RaycastNode(RectTransform& rt, const Mat4& m, const Rect& rect, const Ray& ray, Graphic*& best) {
  const UiParts& parts = rt.Parts();
  // Leaves out this node's own graphic as well as its children. Alpha is not looked at, so a fully
  // faded branch can still be hit.
  if (parts.group && parts.group->Enabled() && !parts.group->BlocksRaycasts) return;
  if (Graphic* g = parts.graphic; g && g->Enabled() && g->RaycastTarget) {
    Vec2 local;
    if (rt.RayToLocal(m, ray, local) && rect.Contains(local)) best = g;  // later draws on top
  }
  // Children are tested even when the ray misses this rectangle, since they may reach outside it.
  const Transform& t = rt.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i)
    if (RectTransform* child = ChildRect(t, i))
      RaycastNode(*child, m * child->LocalMatrix(), child->ComputeRect(rect), ray, best);
}

}  // namespace

float Canvas::ScaleFactor() const {
  if (ScaleMode == CanvasScaleMode::ConstantPixelSize) return ConstantScale;
  // Averaging logarithms lets doubling and halving cancel out. Ratios of 2 and 1 at match 0.5 give
  // 2 ^ 0.5, about 1.41. Screen and reference sizes must be above zero for the logarithms to be
  // finite.
  const float w = std::log2(static_cast<float>(Screen::Width()) / ReferenceResolution.x);
  const float h = std::log2(static_cast<float>(Screen::Height()) / ReferenceResolution.y);
  return std::exp2(Lerp(w, h, Clamp01(MatchWidthOrHeight)));
}

Rect Canvas::RootRect() const {
  if (IsWorldSpace()) return GetRectTransform().ComputeRect(Rect{});
  const float s = ScaleFactor();
  // A 540 x 960 screen at scale 0.5 is 1080 x 1920 units.
  return {0.f, 0.f, static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

Camera* Canvas::EventCamera() const {
  if (Camera* cam = WorldCamera.Get()) return cam;
  return Camera::Main();
}

Mat4 Canvas::CanvasToWorld() const {
  if (!IsWorldSpace()) {
    const float s = ScaleFactor();
    return glm::scale(Mat4(1.f), Vec3(s, s, 1.f));
  }
  const Transform& t = GetTransform();
  const Camera* cam = FaceCamera ? EventCamera() : nullptr;
  if (!cam) return glm::scale(t.LocalToWorldMatrix(), Vec3(WorldScale));
  // Takes the camera's rotation in place of the object's own, so the canvas lies parallel to the
  // view plane rather than aiming at the camera's position.
  Mat4 m = glm::mat4_cast(cam->GetTransform().Rotation());
  const Vec3 s = t.LossyScale() * WorldScale;
  // The first three columns are the axes, so scaling them sizes the canvas: at scale 2 and
  // WorldScale 0.01, 100 units span 2 world units.
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vec4(t.Position(), 1.f);
  return m;
}

bool Canvas::ScreenRay(Vec2 p, Ray& canvasRay) const {
  if (!IsWorldSpace()) {
    const float s = ScaleFactor();
    // Pixels become units by dividing by the scale, the inverse of CanvasToWorld.
    canvasRay = Ray({p.x / s, p.y / s, kRayStart}, Vectors::Forward);
    return true;
  }
  const Camera* cam = EventCamera();
  if (!cam) return false;
  const Ray world = cam->ScreenPointToRay(p);
  const Mat4 inv = glm::inverse(CanvasToWorld());
  // w = 1 lets the origin take the translation; w = 0 keeps the direction free of it.
  canvasRay = Ray(Vec3(inv * Vec4(world.Origin(), 1.f)), Vec3(inv * Vec4(world.Direction(), 0.f)));
  return true;
}

// Looks at every RectTransform up the parent chain, not just the nearest, as plain elements may
// lie between two canvases.
bool Canvas::IsRoot() const {
  for (const RectTransform* r = GetRectTransform().ParentRectTransform(); r; r = r->ParentRectTransform())
    if (r->Parts().canvas) return false;
  return true;
}

RectTransform& Canvas::GetRectTransform() const {
  auto* r = GetGameObject().GetComponent<RectTransform>();
  assert(r && "Canvas: its RectTransform is gone; destroy the Canvas with its object");
  return *r;
}

void Canvas::UpdateLayout() { LayoutRebuilder::ArrangeChildren(GetRectTransform(), RootRect()); }

void Canvas::Collect(UiCanvasDraw& out) {
  out.worldSpace = IsWorldSpace();
  out.sortOrder = SortOrder;
  out.toWorld = IsWorldSpace() ? CanvasToWorld() : Mat4(1.f);
  // Each call starts afresh but keeps the vector's capacity for reuse.
  out.quads.clear();
  // Exactly one of `root` and `toWorld` carries the canvas transform; setting both would apply it
  // twice.
  const Mat4 root = IsWorldSpace() ? Mat4(1.f) : CanvasToWorld();
  CollectState s{out.quads, !IsWorldSpace()};
  CollectNode(GetRectTransform(), root, RootRect(), 1.f, s);
}

Graphic* Canvas::Raycast(Vec2 screenPoint) {
  Ray ray;
  if (!ScreenRay(screenPoint, ray)) return nullptr;
  Graphic* best = nullptr;
  // The root matrix is identity because ScreenRay has already brought the ray into canvas space.
  RaycastNode(GetRectTransform(), Mat4(1.f), RootRect(), ray, best);
  return best;
}

void Canvas::Awake() {
  UiParts& parts = RequireRectTransform(GetGameObject()).Parts();
  assert(!parts.canvas && "Canvas: one Canvas per object");
  parts.canvas = this;
}

void Canvas::OnEnable() {
  UiSystem::Current().Register(*this);
  _listed = true;
}

void Canvas::OnDisable() {
  // Unregisters only after a matching OnEnable, so a repeated call does nothing.
  if (_listed) UiSystem::Current().Unregister(*this);
  _listed = false;
}

void Canvas::OnDestroy() {
  // The RectTransform may already be gone, and the slot is cleared only if it still points to this
  // canvas.
  if (auto* r = GetGameObject().GetComponent<RectTransform>(); r && r->Parts().canvas == this)
    r->Parts().canvas = nullptr;
}

}  // namespace eng
