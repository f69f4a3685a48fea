// Tweens for UI values, made with Tween::To and targeting the component, so
// Tween::Kill(&component) stops them and they die with it.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace UiTween {
// CanvasGroup::Alpha to `alpha`.
Tween Fade(CanvasGroup& group, float alpha, float duration);
// The graphic colour's alpha to `alpha`.
Tween Fade(Graphic& graphic, float alpha, float duration);
// Image::FillAmount to `amount`.
Tween Fill(Image& image, float amount, float duration);
// The graphic's colour to `color`.
Tween Color(Graphic& graphic, const Vec4& color, float duration);
// The anchored position to `position`.
Tween AnchorPos(RectTransform& rect, Vec2 position, float duration);
}  // namespace UiTween

}  // namespace eng
