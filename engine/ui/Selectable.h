// Base of the controls the pointer presses. The UiSystem hands a press to the
// nearest Selectable at or above the graphic under the pointer, then the
// drags and the release of that same press.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Graphic;

struct PointerData {
  Vec2 Position{0.f};       // screen pixels, origin bottom-left
  Vec2 PressPosition{0.f};  // where the press began
  bool Over = false;        // the pointer is over this control now
};

class Selectable : public Component {
 public:
  bool Interactable = true;
  // The graphic tinted for the control's state; the one on this object when null.
  Ref<Graphic> TargetGraphic;
  Vec4 NormalColor{1.f};
  Vec4 PressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Vec4 DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable and no enclosing CanvasGroup says otherwise.
  bool IsInteractable() const;
  // Pressed and the pointer still over it.
  bool IsPressed() const { return _pressed && _over; }
  RectTransform& GetRectTransform() const;

  virtual void OnPointerDown(const PointerData& p);
  virtual void OnPointerDrag(const PointerData& p);
  virtual void OnPointerUp(const PointerData& p);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 protected:
  // Sets the target graphic's tint for the current state.
  void RefreshTint();

 private:
  Ref<RectTransform> _rect;
  bool _pressed = false;
  bool _over = false;
};

}  // namespace eng
