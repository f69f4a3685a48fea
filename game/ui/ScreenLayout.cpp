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
  if (size == _laidFor) return;
  _laidFor = size;
  Apply(*rect, size);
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
  const float scale = std::max(0.1f, fit) * place.scale;
  rect.GetTransform().SetLocalScale(eng::Vec3{scale, scale, 1.f});
}

}  // namespace mk
