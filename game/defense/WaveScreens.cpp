/*
 * Carries a tower-defence level from screen to screen: placement, the alert that starts the wave,
 * the cleared banner, then placement again under the next wave id. The countdown is a second way
 * into the alert. Screens reach one another through their instances, and the active canvas is the
 * state that makes the placement phase and the alert ignore a repeated Show.
 */
#include "game/defense/WaveScreens.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/defense/FarmManager.h"
#include "game/defense/WaveManager.h"
#include "game/supply/PlacementSlotController.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/FrameAlert.h"
#include "game/ui/UIHelper.h"

namespace mk {

void WaveScreen::Open(std::function<void()> opened) {
  // Without a canvas `opened` is never called, so a countdown would not begin.
  if (!canvas) return;
  canvas->SetActive(true);
  auto* rect = canvas->GetComponent<eng::RectTransform>();
  if (!rect) {
    // There is nothing to animate, but the caller still waits for this callback.
    if (opened) opened();
    return;
  }
  rect->GetTransform().SetLocalScale(eng::Vec3{0.f});
  UIHelper::UiOpenShake(rect, std::move(opened));
}

void WaveScreen::Close() {
  if (!canvas) return;
  canvas->SetActive(false);
  canvas->GetTransform().SetLocalScale(eng::Vec3{0.f});
}

void WaveStartUI::Update() {
  if (!placeText || !moveCountData || !IsOpen()) return;
  const int left = MathFormulas::GetIntFromString(moveCountData->parameters.Value);
  // One left gives "Place 1 tower"; 0 or 3 left give "towers".
  placeText->Value = "Place " + std::to_string(left) + (left == 1 ? " tower" : " towers");
}

void WaveStartUI::Show() {
  if (IsOpen()) return;
  Open();
  // The wave's placement count and order are prepared before the slots open.
  WaveManager::Instance()->SetPlacementCount();
  PlacementSlotController::Instance()->StartAllOpenPlacements();
  FarmManager::Instance()->CreateAnimals();
}

void WaveStartUI::StartWave() {
  PlacementSlotController::Instance()->CloseAllPlacements();
  Hide();
  if (WaveComingAlertUI* alert = WaveComingAlertUI::Instance()) alert->Show();
}

void WaveStartUI::Hide() {
  if (canvas) canvas->SetActive(false);
}

void WaveComingAlertUI::Alert() {
  Open();
  FeedbackController::Instance()->Play(FeedbackNames::WaveComing);
  Invoke([this] { Hide(); }, kShowSeconds);
  FrameAlert::Instance()->Activate(kShowSeconds);
}

void WaveComingAlertUI::Show() {
  // While the alert is up a second Show is dropped, so WaveStart is not called twice.
  if (IsOpen()) return;
  Alert();
  WaveManager::Instance()->WaveStart();
}

void WaveComingAlertUI::OnlyShow() { Alert(); }

void WaveClearedUI::Show() {
  FeedbackController::Instance()->Play(FeedbackNames::WaveComplete);
  // The id counts from 0, so id 0 reads "WAVE 1". It is read now, before WaveCleared moves it on.
  if (waveText && waveData)
    waveText->Value =
        "WAVE " + std::to_string(MathFormulas::GetIntFromString(waveData->parameters.Value) + 1);
  Open();
  Invoke(
      [this] {
        ShowWaveComingUi();
        Close();
      },
      kShowSeconds);
}

void WaveClearedUI::ShowWaveComingUi() {
  // The id must advance first, because showing the placement phase prepares the placements of the
  // current wave.
  WaveManager::Instance()->WaveCleared();
  if (WaveStartUI* placement = WaveStartUI::Instance()) placement->Show();
}

void WaveComingUi::Show() {
  const int wave = waveData ? MathFormulas::GetIntFromString(waveData->parameters.Value) : 0;
  if (waveCount) waveCount->Value = "WAVE " + std::to_string(wave + 1);
  if (timeCount) timeCount->Value = std::to_string(_time);
  Open([this] {
    _timer = true;
    StartRoutine(TimerIe());
  });
}

eng::Routine WaveComingUi::TimerIe() {
  // With _time at 5 this shows 5, 4, 3, 2, 1 for a second each and leaves after the 1, as 1 < 2. A
  // start of 0 or less still shows once and waits one second.
  for (int shown = _time;; --shown) {
    if (!_timer) co_return;  // skipped or hidden meanwhile
    if (timeCount) timeCount->Value = std::to_string(shown);
    co_await eng::Wait(1.f);
    if (shown < 2) break;
  }
  // A skip during the last second has already run EndEvent; this check keeps it from running
  // again.
  if (_timer) EndEvent();
}

void WaveComingUi::BindSkip(eng::Button* button) {
  // Assigning replaces the earlier subscription, and a null button just clears it.
  _skip = button ? button->OnClick.Subscribe([this] { SkipButtonClickEvent(); }) : eng::Subscription{};
}

void WaveComingUi::EndEvent() {
  Hide();
  if (WaveComingAlertUI* alert = WaveComingAlertUI::Instance()) alert->Show();
}

void WaveComingUi::Hide() {
  _timer = false;
  Close();
}

}  // namespace mk
