#include "game/ui/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace mk {

void ScreenLayout::Awake() {
  if (const auto* rect = GetComponent<eng::RectTransform>())
    _portrait = {rect->AnchorMin(), rect->Pivot(), rect->AnchoredPosition(), 1.f};
}

void ScreenLayout::LateUpdate() {
  auto* rect = GetComponent<eng::RectTransform>();
  const eng::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const eng::Rect root = canvas->RootRect();
  const eng::Vec2 size{root.Width, root.Height};
  if (size != _laidFor) {
    _laidFor = size;
    Apply(*rect, size);
  }
  if (keepUnder) KeepUnder(*rect, canvas->ScaleFactor());
}

void ScreenLayout::Apply(eng::RectTransform& rect, eng::Vec2 canvasSize) {
  const Place& place = landscape && IsLandscape(canvasSize) ? *landscape : _portrait;
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.offset);
  eng::Vec2 needed = (rect.SizeDelta() + 2.f * overhang) * place.scale;
  // An element centred on its parent but moved off the middle needs that much more room on one side.
  for (int axis = 0; axis < 2; ++axis)
    if (place.anchor[axis] == 0.5f) needed[axis] += 2.f * std::abs(place.offset[axis]);
  const eng::Vec2 room = canvasSize - eng::Vec2{2.f * margin};
  float fit = 1.f;
  if (needed.x > 0.f && needed.y > 0.f) fit = std::min({1.f, room.x / needed.x, room.y / needed.y});
  _scale = std::max(0.1f, fit) * place.scale;
  rect.GetTransform().SetLocalScale(eng::Vec3{_scale, _scale, 1.f});
}

void ScreenLayout::KeepUnder(eng::RectTransform& rect, float pixelsPerUnit) {
  // The element's screen box at its laid-out scale, whatever it is scaled to now.
  const auto corners = rect.WorldCorners();
  eng::Vec2 lo(corners[0]), hi(corners[0]);
  for (const eng::Vec3& c : corners) {
    lo = glm::min(lo, eng::Vec2(c));
    hi = glm::max(hi, eng::Vec2(c));
  }
  const float now = rect.GetTransform().LocalScale().x;
  if (now <= 0.f) return;
  const eng::Vec2 pivot = lo + rect.Pivot() * (hi - lo);
  lo = pivot + (lo - pivot) * (_scale / now);
  hi = pivot + (hi - pivot) * (_scale / now);

  // Each box that stands over the element limits its scale to the larger of: the scale at which its
  // top clears the box, and the scale at which it has grown narrow enough to pass beside it.
  const float gap = clearance * pixelsPerUnit;
  float shrink = 1.f;
  for (const eng::Rect& box : keepUnder()) {
    // One reaching lower than the element's middle stands beside it, not over it.
    if (box.Y <= 0.5f * (lo.y + hi.y) || box.X >= hi.x || box.XMax() <= lo.x) continue;
    const float under = hi.y > pivot.y ? (box.Y - gap - pivot.y) / (hi.y - pivot.y) : 1.f;
    float beside = 0.f;
    if (box.X > pivot.x) beside = (box.X - gap - pivot.x) / (hi.x - pivot.x);
    else if (box.XMax() < pivot.x) beside = (pivot.x - box.XMax() - gap) / (pivot.x - lo.x);
    shrink = std::min(shrink, std::max(under, beside));
  }
  shrink = std::clamp(shrink, 0.1f, 1.f);
  const float scale = _scale * shrink;
  if (std::abs(scale - now) > 1e-4f) rect.GetTransform().SetLocalScale(eng::Vec3{scale, scale, 1.f});
}

}  // namespace mk
