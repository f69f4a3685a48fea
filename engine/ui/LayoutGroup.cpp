/*
 * Measures children and places them in rows or columns. RebuildBranch() settles a rect before
 * ArrangeChildren() places what lies inside it, so sizes given out run from parent to child. Sizes
 * asked for run the other way: a group's PreferredSize() asks its children through LayoutUtility,
 * which may lead into nested groups. Groups, elements and graphics are found through the parts of
 * each RectTransform, where they register in Awake().
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SafeArea.h"

namespace eng {
namespace {

// How far along the free space alignment puts things: x from the left, y from the top.
float AlignFactor(TextAnchor a, int axis) {
  // Relies on the enum listing rows of three from the top. LowerCenter is 7: 7 % 3 = 1 gives 0.5
  // across, and 7 / 3 = 2 gives 1 down. Reordering the values would break this.
  const int i = static_cast<int>(a);
  return (axis == 0 ? i % 3 : i / 3) * 0.5f;
}

}  // namespace

void LayoutElement::Awake() {
  RectTransform& r = RequireRectTransform(GetGameObject());
  r.Parts().element = this;
  _rect = &r;
}

void LayoutElement::OnDestroy() {
  // A second element on the same object takes over the slot in Awake(), so only the current holder
  // may clear it.
  if (RectTransform* r = _rect.Get(); r && r->Parts().element == this) r->Parts().element = nullptr;
}

void LayoutGroup::Awake() {
  RectTransform& r = RequireRectTransform(GetGameObject());
  assert(!r.Parts().layout && "LayoutGroup: one per object; nest a child for a second axis");
  r.Parts().layout = this;
  _rect = &r;
}

void LayoutGroup::OnDestroy() {
  if (RectTransform* r = _rect.Get(); r && r->Parts().layout == this) r->Parts().layout = nullptr;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  const RectTransform* self = _rect.Get();
  if (!self) return out;
  for (const Transform* t : self->GetTransform().Children()) {
    GameObject& go = t->GetGameObject();
    if (!go.ActiveInHierarchy()) continue;
    RectTransform* r = go.GetComponent<RectTransform>();
    if (!r) continue;
    // A disabled element has no say, so its child is laid out even with IgnoreLayout set.
    if (const LayoutElement* e = r->Parts().element; e && e->Enabled() && e->IgnoreLayout) continue;
    out.push_back(r);
  }
  return out;
}

void LayoutGroup::Arrange() {
  if (RectTransform* r = _rect.Get()) Arrange(r->LocalRect());
}

void LayoutGroup::Arrange(const Rect& rect) {
  const std::vector<RectTransform*> children = LaidOutChildren();
  if (children.empty()) return;
  const int main = _main, cross = 1 - _main;
  const bool control[2] = {ControlChildWidth, ControlChildHeight};
  const bool expand[2] = {ChildForceExpandWidth, ChildForceExpandHeight};
  // Padding at the start (left / top) and in total, per axis.
  const float start[2] = {Padding.Left, Padding.Top};
  const float inner[2] = {rect.Width - Padding.Left - Padding.Right,
                          rect.Height - Padding.Top - Padding.Bottom};

  const std::size_t n = children.size();
  std::vector<float> size(n), flex(n);
  // The return on an empty list above keeps n - 1 from wrapping round.
  float total = Spacing * static_cast<float>(n - 1), flexTotal = 0.f;
  for (std::size_t i = 0; i < n; ++i) {
    RectTransform& c = *children[i];
    const RectAxis ax = static_cast<RectAxis>(main);
    size[i] = control[main] ? LayoutUtility::PreferredSize(c, ax) : c.LocalRect().Size()[main];
    flex[i] = LayoutUtility::FlexibleSize(c, ax);
    // Force expand sets a floor of 1 on the weight, so a child with flexible size 3 still gets
    // three times the share of a plain one.
    if (expand[main]) flex[i] = std::max(flex[i], 1.f);
    total += size[i];
    flexTotal += flex[i];
  }
  // With 300 inside, sizes 50 and 100 and spacing 10, the total is 160 and 140 is left; equal
  // weights add 70 to each slot. A negative rest is not shared: the row overflows, past the end
  // for factor 0 and past both ends for 0.5.
  const float extra = inner[main] - total;
  const bool share = extra > 0.f && flexTotal > 0.f;
  float pos = start[main] + (share ? 0.f : extra * AlignFactor(ChildAlignment, main));

  for (std::size_t i = 0; i < n; ++i) {
    RectTransform& c = *children[i];
    const float slot = size[i] + (share ? extra * flex[i] / flexTotal : 0.f);
    Vec2 childSize;
    childSize[main] = control[main] ? slot : size[i];
    if (control[cross])
      childSize[cross] =
          expand[cross] ? inner[cross] : LayoutUtility::PreferredSize(c, static_cast<RectAxis>(cross));
    else
      childSize[cross] = c.LocalRect().Size()[cross];
    Vec2 offset;  // from the rect's top-left, x right, y down
    // A child keeping its own size is aligned inside its slot: 50 wide in a slot of 120, centred,
    // it starts 35 in.
    offset[main] = pos + (slot - childSize[main]) * AlignFactor(ChildAlignment, main);
    offset[cross] = start[cross] + (inner[cross] - childSize[cross]) * AlignFactor(ChildAlignment, cross);
    pos += slot + Spacing;

    // Anchors on the group's top-left: sizeDelta is then the size itself.
    const Vec2 pivot = c.Pivot();
    // Offsets run down from the top while anchored positions run up, so y changes sign and the
    // pivot is measured from the top. Offset (10, 20), size 100 by 40 and pivot 0.5 give (60,
    // -40).
    const Vec2 anchored(offset.x + pivot.x * childSize.x, -(offset.y + (1.f - pivot.y) * childSize.y));
    // Each setter walks up the parents to sync the position, so unchanged values are left alone.
    if (c.AnchorMin() != Vec2(0.f, 1.f) || c.AnchorMax() != Vec2(0.f, 1.f))
      c.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    if (c.SizeDelta() != childSize) c.SetSizeDelta(childSize);
    if (c.AnchoredPosition() != anchored) c.SetAnchoredPosition(anchored);
  }
}

float LayoutGroup::PreferredSize(RectAxis axis) {
  const int a = static_cast<int>(axis);
  const std::vector<RectTransform*> children = LaidOutChildren();
  const bool controls = a == 0 ? ControlChildWidth : ControlChildHeight;
  float sum = 0.f, most = 0.f;
  for (RectTransform* c : children) {
    const float s = controls ? LayoutUtility::PreferredSize(*c, axis) : c->LocalRect().Size()[a];
    sum += s;
    most = std::max(most, s);
  }
  const float padding = a == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
  // Along the main axis sizes add up; across it the largest decides. Children of 50 and 80 with
  // spacing 10 and padding 10 in total ask for 150 along and 90 across.
  if (a != _main) return padding + most;
  return padding + sum + (children.empty() ? 0.f : Spacing * static_cast<float>(children.size() - 1));
}

namespace LayoutUtility {

float PreferredSize(RectTransform& rect, RectAxis axis) {
  const UiParts& parts = rect.Parts();
  // Negative means unset, so an explicit 0 here is an answer and ends the search.
  if (const LayoutElement* e = parts.element; e && e->Enabled()) {
    const float v = axis == RectAxis::Horizontal ? e->PreferredWidth : e->PreferredHeight;
    if (v >= 0.f) return v;
  }
  if (parts.graphic && parts.graphic->Enabled())
    if (const float v = parts.graphic->PreferredSize(axis); v >= 0.f) return v;
  if (parts.layout && parts.layout->Enabled()) return parts.layout->PreferredSize(axis);
  return 0.f;
}

float FlexibleSize(RectTransform& rect, RectAxis axis) {
  if (const LayoutElement* e = rect.Parts().element; e && e->Enabled())
    return std::max(0.f, axis == RectAxis::Horizontal ? e->FlexibleWidth : e->FlexibleHeight);
  return 0.f;
}

}  // namespace LayoutUtility

namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform& rect) {
  // A root canvas has its own rect instead of one derived from a parent, so it runs its own
  // layout.
  if (Canvas* c = rect.Parts().canvas; c && c->IsRoot())
    c->UpdateLayout();
  else
    RebuildBranch(rect, rect.ParentRect());
}

void RebuildBranch(RectTransform& rect, const Rect& parentRect) {
  UiParts& parts = rect.Parts();
  // The safe area goes first, so that what it changes on this rect counts when the position and
  // size are worked out.
  if (parts.safeArea && parts.safeArea->Enabled()) parts.safeArea->Apply();
  rect.SyncPosition(parentRect);
  const Rect r = rect.ComputeRect(parentRect);
  ArrangeChildren(rect, r);
}

void ArrangeChildren(RectTransform& rect, const Rect& ownRect) {
  // The group sizes its children before the walk goes down, so each child's rect is computed from
  // the size just given to it.
  if (LayoutGroup* g = rect.Parts().layout; g && g->Enabled()) g->Arrange(ownRect);
  const Transform& t = rect.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    GameObject& go = t.GetChild(i)->GetGameObject();
    if (!go.ActiveInHierarchy()) continue;
    if (RectTransform* child = go.GetComponent<RectTransform>()) RebuildBranch(*child, ownRect);
  }
}

}  // namespace LayoutRebuilder

}  // namespace eng
