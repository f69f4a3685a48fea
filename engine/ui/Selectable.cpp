/*
 * Tracks a press through the pointer callbacks and turns it, together with interactability, into
 * the target graphic's tint. Awake finds or adds the rect and registers the control in its parts,
 * where the UiSystem looks it up. LateUpdate refreshes the tint as well, so a change to
 * Interactable or to an enclosing group shows without a pointer event.
 */
#include "engine/ui/Selectable.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool Selectable::IsInteractable() const {
  if (!Interactable || !IsActiveAndEnabled()) return false;
  // Starts at the control's own rect, so a group on the same object counts too; one blocking group
  // is enough.
  for (const RectTransform* r = _rect.Get(); r; r = r->ParentRectTransform())
    if (const CanvasGroup* g = r->Parts().group; g && g->Enabled() && !g->Interactable) return false;
  return true;
}

RectTransform& Selectable::GetRectTransform() const {
  RectTransform* r = _rect.Get();
  assert(r && "Selectable: no RectTransform (it runs after Awake, and dies with its object)");
  return *r;
}

void Selectable::OnPointerDown(const PointerData&) {
  _pressed = true;
  _over = true;
  RefreshTint();
}

void Selectable::OnPointerDrag(const PointerData& p) {
  _over = p.Over;
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerData& p) {
  _pressed = false;
  _over = p.Over;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* g = TargetGraphic.Get();
  if (RectTransform* r = _rect.Get(); !g && r) g = r->Parts().graphic;
  if (!g) return;
  // Disabled wins over pressed, even while a press is held.
  g->StateTint = !IsInteractable() ? DisabledColor : IsPressed() ? PressedColor : NormalColor;
}

void Selectable::Awake() {
  RectTransform& r = RequireRectTransform(GetGameObject());
  assert(!r.Parts().selectable && "Selectable: one Button or Slider per object");
  r.Parts().selectable = this;
  _rect = &r;
  RefreshTint();
}

void Selectable::OnDisable() {
  _pressed = false;
  RefreshTint();
}

void Selectable::OnDestroy() {
  if (RectTransform* r = _rect.Get(); r && r->Parts().selectable == this) r->Parts().selectable = nullptr;
}

void Selectable::LateUpdate() { RefreshTint(); }

}  // namespace eng
