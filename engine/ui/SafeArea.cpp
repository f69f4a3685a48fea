/*
 * Stretches the rect over the screen's safe area by anchors alone, with size delta and anchored
 * position held at zero; Awake registers the component in the rect's parts and applies it once.
 */
#include "engine/ui/SafeArea.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace eng {

void SafeArea::Apply() {
  RectTransform* r = _rect.Get();
  if (!r) return;
  const Rect safe = Screen::SafeArea();
  const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // A safe area from x 50 to 950 on a 1000-pixel-wide screen gives anchors 0.05 and 0.95.
  const Vec2 min = Vec2(safe.X, safe.Y) / screen, max = Vec2(safe.XMax(), safe.YMax()) / screen;
  if (r->AnchorMin() != min || r->AnchorMax() != max) r->SetAnchors(min, max);
  if (r->SizeDelta() != Vec2(0.f)) r->SetSizeDelta(Vec2(0.f));
  if (r->AnchoredPosition() != Vec2(0.f)) r->SetAnchoredPosition(Vec2(0.f));
}

void SafeArea::Awake() {
  RectTransform& r = RequireRectTransform(GetGameObject());
  assert(!r.Parts().safeArea && "SafeArea: one per object");
  r.Parts().safeArea = this;
  _rect = &r;
  Apply();
}

void SafeArea::OnDestroy() {
  if (RectTransform* r = _rect.Get(); r && r->Parts().safeArea == this) r->Parts().safeArea = nullptr;
}

}  // namespace eng
