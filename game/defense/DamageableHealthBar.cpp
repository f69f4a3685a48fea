/*
 * Shows health as a bar that opens on a hit and closes itself. SetHealth stores the total that
 * WriteHealth divides by, so it must come first.
 */
#include "game/defense/DamageableHealthBar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace mk {

void DamageableHealthBar::Awake() {
  if (barElements.parent) barElements.parent->SetActive(false);
}

void DamageableHealthBar::SetHealth(float cHealth, float tHealth) {
  _totalHealth = tHealth;
  SetFill(tHealth > 0.f ? cHealth / tHealth : 0.f);
}

void DamageableHealthBar::WriteHealth(float cHealth) {
  // Without this an earlier hit would close the bar too soon: hits at 0 s and 1.5 s close it at
  // 3.5 s, not at 2 s.
  CancelInvoke(_hide);
  if (barElements.parent) {
    barElements.parent->SetActive(true);
    eng::Tween::Kill(barElements.parent->GetTransform());
  }
  // A total of 0, as before SetHealth, shows an empty bar instead of dividing by zero.
  SetFill(_totalHealth > 0.f ? cHealth / _totalHealth : 0.f);
  _hide = Invoke([this] { ParentClose(); }, kShowSeconds);
}

float DamageableHealthBar::Fill() const {
  return barElements.progressBar ? barElements.progressBar->FillAmount : 0.f;
}

bool DamageableHealthBar::IsShowing() const { return barElements.parent && barElements.parent->ActiveSelf(); }

void DamageableHealthBar::SetFill(float fill) {
  eng::Image* bar = barElements.progressBar.Get();
  if (!bar) return;
  fill = std::clamp(fill, 0.f, 1.f);
  bar->SetFillAmount(fill);
  // Exactly half, such as 30 of 60, already takes the second colour.
  bar->Color = fill > 0.5f ? barSprites[0] : barSprites[1];
}

void DamageableHealthBar::ParentClose() {
  if (barElements.parent) barElements.parent->SetActive(false);
}

void EnemyHealthBar::FixedUpdate() {
  if (!lookPivot) return;
  eng::Transform& pivot = lookPivot->GetTransform();
  const eng::Vec3 from = pivot.Position();
  // The target shares the pivot's x, so the bar tilts without turning sideways.
  const eng::Vec3 target{from.x, 30.f, -20.f};
  const eng::Quat want = eng::LookRotation(target - from);
  // With a step of 0.02 s the pivot turns at most 200 x 0.02 = 4 degrees at a time.
  pivot.SetRotation(
      eng::RotateTowards(pivot.Rotation(), want, kTurnDegreesPerSecond * eng::Time::FixedDeltaTime()));
}

}  // namespace mk
