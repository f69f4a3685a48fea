// Rows and columns. A layout group places its active children (those without
// LayoutElement::IgnoreLayout) one after another inside its rect less the
// padding, `Spacing` apart, pinning each child's anchors to the group's
// top-left. Along the row a child keeps its size, or takes its preferred size
// when the group controls that axis; force expand shares the space left over
// (widening the children it controls, spreading out the others). Across the
// row a controlled child fills the row with force expand, else takes its
// preferred size. ChildAlignment places what does not fill the space.
// Preferred sizes: LayoutElement, else the graphic's own (text, sprite), else
// a nested group's, else zero.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

struct RectOffset {
  float Left = 0.f;
  float Right = 0.f;
  float Top = 0.f;
  float Bottom = 0.f;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Per-child layout overrides; negative values mean unset.
class LayoutElement final : public Component {
 public:
  bool IgnoreLayout = false;
  float PreferredWidth = -1.f;
  float PreferredHeight = -1.f;
  float FlexibleWidth = -1.f;
  float FlexibleHeight = -1.f;

  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<RectTransform> _rect;
};

class LayoutGroup : public Component {
 public:
  RectOffset Padding;
  float Spacing = 0.f;
  TextAnchor ChildAlignment = TextAnchor::UpperLeft;
  bool ControlChildWidth = false;
  bool ControlChildHeight = false;
  bool ChildForceExpandWidth = true;
  bool ChildForceExpandHeight = true;

  // Places the children now (the canvas does it each frame before drawing).
  void Arrange();
  // Same inside a rect already known (own units, about the pivot).
  void Arrange(const Rect& rect);
  // Room the children ask for on one axis, padding included.
  float PreferredSize(RectAxis axis);

  void Awake() override;
  void OnDestroy() override;

 protected:
  explicit LayoutGroup(int mainAxis) : _main(mainAxis) {}

 private:
  std::vector<RectTransform*> LaidOutChildren() const;

  int _main;  // 0 rows (horizontal), 1 columns (vertical)
  Ref<RectTransform> _rect;
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

// Children run from the top down.
class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

namespace LayoutUtility {
// Preferred size of an element on one axis, as a layout group sees it.
float PreferredSize(RectTransform& rect, RectAxis axis);
// Flexible weight on one axis (LayoutElement, else zero).
float FlexibleSize(RectTransform& rect, RectAxis axis);
}  // namespace LayoutUtility

namespace LayoutRebuilder {
// Lays out `rect` and everything below it now (safe areas, anchors, groups),
// so positions read right after a change are current.
void ForceRebuildLayoutImmediate(RectTransform& rect);
// The same walk for a branch whose parent rect is known.
void RebuildBranch(RectTransform& rect, const Rect& parentRect);
// Arranges `rect`'s group (if any) inside `ownRect`, then rebuilds each child branch.
void ArrangeChildren(RectTransform& rect, const Rect& ownRect);
}  // namespace LayoutRebuilder

}  // namespace eng
