// A value between MinValue and MaxValue set by pressing or dragging along the
// slider's own rect. It stretches FillRect's anchors from the low end up to
// the value and pins HandleRect's anchors at the value.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
 public:
  Ref<RectTransform> FillRect;
  Ref<RectTransform> HandleRect;
  SliderDirection Direction = SliderDirection::LeftToRight;
  Event<float> OnValueChanged;

  float Value() const { return _value; }
  // Clamps (and rounds with WholeNumbers); raises OnValueChanged when it moves.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  // Max below min is swapped (and logged); the value is clamped into the new range.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return _whole; }
  void SetWholeNumbers(bool whole);
  // Value as 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  // Re-anchors the fill and handle to the value.
  void UpdateVisuals();

  void OnPointerDown(const PointerData& p) override;
  void OnPointerDrag(const PointerData& p) override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 screen);
  bool Reversed() const;
  int Axis() const;

  float _value = 0.f;
  float _min = 0.f;
  float _max = 1.f;
  bool _whole = false;
};

}  // namespace eng
