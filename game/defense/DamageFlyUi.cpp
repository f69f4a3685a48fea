/*
 * Plays a damage number's whole life: SetDamageText writes the figure and starts FlyIe, which pops
 * the label in, lifts it, fades it out and destroys its object.
 */
#include "game/defense/DamageFlyUi.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/data/MathFormulas.h"

namespace mk {

void DamageFlyUi::SetDamageText(float damageAmount) {
  // The board shows damage ten times larger than the attributes hold.
  if (uiElements.damageText) uiElements.damageText->Value = MathFormulas::FloatToString(damageAmount * 10.f);
  StartRoutine(FlyIe());
}

eng::Routine DamageFlyUi::FlyIe() {
  eng::Transform& t = GetTransform();
  // Scale and alpha start at 0, so the label does not flash at full size before it pops in.
  t.SetLocalScale(eng::Vec3{0.f});
  if (uiElements.fade) {
    uiElements.fade->Alpha = 0.f;
    eng::UiTween::Fade(*uiElements.fade, 1.f, 0.05f);
  }
  eng::Sequence()
      .Append(eng::Tween::Scale(t, 1.25f, 0.05f))
      .Append(eng::Tween::PunchScale(t, eng::Vec3{0.5f}, 0.25f, 10, 1.f).SetEase(eng::Ease::OutElastic))
      .Append(eng::Tween::Scale(t, 1.f, 0.25f));
  eng::Tween::MoveY(t, t.Position().y + 1.5f, 0.75f);
  // The scale steps take 0.05 + 0.25 + 0.25 = 0.55 s, so they are over before the fade-out starts.
  co_await eng::Wait(0.7f);
  if (uiElements.fade) eng::UiTween::Fade(*uiElements.fade, 0.f, 0.25f);
  // Kill must come before the closing scale, or it would end that too and the object would not be
  // destroyed.
  eng::Tween::Kill(t);
  eng::GameObject* self = &GetGameObject();
  eng::Tween::Scale(t, 0.f, 0.25f).OnComplete([self] { eng::Destroy(self); });
}

}  // namespace mk
