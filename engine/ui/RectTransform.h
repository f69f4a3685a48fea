// Where a UI element sits: a rectangle placed by anchors on its parent's
// rectangle. Anchors are fractions of the parent rect (equal anchors pin a
// point, apart they stretch); the pivot is the element's own fraction that
// the anchored position offsets from the anchors' reference point; the size
// is the anchors' span plus sizeDelta.
//
// The object's Transform stays the truth for what tweens touch: its local
// position's xy is the pivot in the parent's rect space, and its local scale
// and rotation scale and turn the element about the pivot. The RectTransform
// writes that position when the layout runs (each frame, and on the setters
// here), and folds any move someone else made to it (Tween::LocalMove,
// PunchScale, SetLocalPosition) into the anchored position, so anchoring
// still holds when the parent's size changes later.
//
// Canvas space: units of the root canvas. A screen canvas puts (0, 0) at the
// screen's bottom-left; a world canvas puts it at its own pivot.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class SafeArea;
class Selectable;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// The UI components on the same object, kept by the components themselves so
// the canvas walks find them without a search.
struct UiParts {
  Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  LayoutGroup* layout = nullptr;
  LayoutElement* element = nullptr;
  Selectable* selectable = nullptr;
  SafeArea* safeArea = nullptr;
};

class RectTransform final : public Component {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 p);
  // The pivot's offset from the anchors' reference point, in parent units.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 s);
  // Sets the size on one axis, keeping the anchors (sizeDelta takes the rest).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // The Transform's z rotation in degrees, and its xy scale.
  float LocalRotationZ() const;
  void SetLocalRotationZ(float degrees);
  Vec2 LocalScale() const;
  void SetLocalScale(Vec2 s);

  // Own rect relative to the pivot, in own units (before scale and rotation).
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  // The parent's LocalRect (an empty one at the origin without a UI parent).
  Rect ParentRect() const;
  // Own rect given the parent's (the layout walk passes it down).
  Rect ComputeRect(const Rect& parentRect) const;

  // Corners counter-clockwise from the bottom-left, in canvas space.
  std::array<Vec3, 4> CanvasCorners();
  // Axis-aligned bounds of CanvasCorners().
  Rect CanvasRect();
  // Corners in screen pixels for screen canvases, in world units for world canvases.
  std::array<Vec3, 4> WorldCorners();
  // Own units to canvas space (brings this branch's positions up to date first).
  Mat4 LocalToCanvas();
  // Screen pixel to own units on the element's plane; false when the plane faces away.
  bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local);

  // The root canvas above (or on) this object, or null.
  Canvas* GetCanvas() const;
  RectTransform* ParentRectTransform() const;
  UiParts& Parts() { return _parts; }
  const UiParts& Parts() const { return _parts; }

  // Writes the Transform's position from the anchors and `parentRect`,
  // folding in any outside move first. Called by the layout walk.
  void SyncPosition(const Rect& parentRect);
  // Translation, rotation and scale of the Transform as one matrix.
  Mat4 LocalMatrix() const;
  // A ray in own units from a ray in canvas space; hits the element's z = 0 plane.
  bool RayToLocal(const Mat4& localToCanvas, const Ray& canvasRay, Vec2& local) const;

 private:
  Vec2 AnchorReference(const Rect& parentRect) const;
  void SyncBranch();

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{100.f};
  Vec2 _anchored{0.f};
  Vec2 _written{0.f};  // the xy last written to the Transform; a Transform's own start counts as a move
  UiParts _parts;
};

// The object's RectTransform, added first if it has none.
RectTransform& RequireRectTransform(GameObject& go);
// A new object with a RectTransform under `parent` (a root when null).
RectTransform* CreateUiObject(std::string name, RectTransform* parent = nullptr);

}  // namespace eng
