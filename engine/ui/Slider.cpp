/*
 * Keeps a value inside a range and shows it through anchors. Value changes from code and pointer
 * go through Set, which cleans the value, re-anchors the fill and handle, and then raises the
 * event if asked. Pointer input first becomes a fraction of the rect's length. LateUpdate
 * re-anchors as well, so a changed Direction or a newly assigned rect shows without a setter call.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetRange(float min, float max) {
  if (max < min) {
    Log::Warning("Slider: range max " + std::to_string(max) + " is below min " + std::to_string(min) +
                 "; swapping them");
    std::swap(min, max);
  }
  _min = min;
  _max = max;
  // Raises the event only if the new range moves the value: 5 kept while 0..10 becomes 0..20 stays
  // silent, though the fill drops from half to a quarter.
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  _whole = whole;
  Set(_value, true);
}

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.f; }

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(_min, _max, Clamp01(t))); }

float Slider::Clean(float v) const {
  v = std::clamp(v, _min, _max);
  if (!_whole || std::ceil(_min) > std::floor(_max)) return v;  // no whole number in range: leave it
  // The second clamp undoes rounding past an end: in 0.2..3.8, a value of 3.8 rounds to 4 and
  // comes back to 3.
  return std::clamp(std::round(v), std::ceil(_min), std::floor(_max));
}

void Slider::Set(float v, bool notify) {
  v = Clean(v);
  const bool moved = v != _value;
  _value = v;
  UpdateVisuals();
  if (moved && notify) OnValueChanged.Raise(v);
}

bool Slider::Reversed() const {
  return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
}

int Slider::Axis() const {
  return Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const int a = Axis();
  if (RectTransform* fill = FillRect.Get()) {
    Vec2 min(0.f), max(1.f);
    if (Reversed())
      min[a] = 1.f - t;
    else
      max[a] = t;
    if (fill->AnchorMin() != min || fill->AnchorMax() != max) fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = HandleRect.Get()) {
    Vec2 min(0.f), max(1.f);
    min[a] = max[a] = Reversed() ? 1.f - t : t;
    if (handle->AnchorMin() != min || handle->AnchorMax() != max) handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  Vec2 local;
  if (!GetRectTransform().ScreenPointToLocal(screen, local)) return;
  const Rect r = GetRectTransform().LocalRect();
  const int a = Axis();
  const float length = r.Size()[a];
  if (length <= 0.f) return;
  // Local coordinates are relative to the pivot, so the low edge is subtracted: on a 200-long rect
  // with a centred pivot, 50 gives (50 + 100) / 200 = 0.75, or 0.25 once reversed.
  float t = Clamp01((local[a] - Vec2(r.X, r.Y)[a]) / length);
  if (Reversed()) t = 1.f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerData& p) {
  Selectable::OnPointerDown(p);
  if (IsInteractable()) SetFromPointer(p.Position);
}

void Slider::OnPointerDrag(const PointerData& p) {
  Selectable::OnPointerDrag(p);
  if (IsInteractable()) SetFromPointer(p.Position);
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

}  // namespace eng
