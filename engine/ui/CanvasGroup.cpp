/*
 * Enters the group in its object's RectTransform parts, where tree walks find it, and clears that
 * entry on destruction if still its own.
 */
#include "engine/ui/CanvasGroup.h"

#include <cassert>

#include "engine/core/GameObject.h"

namespace eng {

void CanvasGroup::Awake() {
  RectTransform& r = RequireRectTransform(GetGameObject());
  assert(!r.Parts().group && "CanvasGroup: one per object");
  r.Parts().group = this;
  _rect = &r;
}

void CanvasGroup::OnDestroy() {
  if (RectTransform* r = _rect.Get(); r && r->Parts().group == this) r->Parts().group = nullptr;
}

}  // namespace eng
