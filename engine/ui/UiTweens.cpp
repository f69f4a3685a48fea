/*
 * Wraps UI values as tweens: each function gives Tween::To a getter, a setter, an end value, a
 * duration and the component as target. The setters write straight to the component. The graphic
 * Fade and Color both write the colour's alpha, which matters when one graphic gets both.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::UiTween {

// The lambdas hold raw pointers: a tween dies with its target before it would step again.

Tween Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return Tween::To([g] { return g->Alpha; }, [g](float a) { g->Alpha = a; }, alpha, duration, g);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return Tween::To([g] { return g->Color.a; }, [g](float a) { g->Color.a = a; }, alpha, duration, g);
}

Tween Fill(Image& image, float amount, float duration) {
  Image* i = &image;
  return Tween::To([i] { return i->FillAmount; }, [i](float a) { i->FillAmount = a; }, amount, duration, i);
}

Tween Color(Graphic& graphic, const Vec4& color, float duration) {
  Graphic* g = &graphic;
  return Tween::To([g] { return g->Color; }, [g](const Vec4& c) { g->Color = c; }, color, duration, g);
}

Tween AnchorPos(RectTransform& rect, Vec2 position, float duration) {
  RectTransform* r = &rect;
  // The position travels in the first two components of a Vec4; the other two are zero at both
  // ends and the setter drops them.
  return Tween::To([r] { return Vec4(r->AnchoredPosition(), 0.f, 0.f); },
                   [r](const Vec4& p) {
                     r->SetAnchoredPosition({p.x, p.y});
                   },
                   Vec4(position, 0.f, 0.f), duration, r);
}

}  // namespace eng::UiTween
