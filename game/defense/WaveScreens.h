// The screens that carry a tower-defence level from wave to wave: the
// placement phase, the wave-coming alert, the wave-cleared banner and the
// wave countdown. Each has one instance in the game scene and starts hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenInstance.h"

namespace mk {

class BaseData;

// Shared by the four: the canvas and its opening animation.
class WaveScreen : public eng::Component {
 public:
  eng::Ref<eng::GameObject> canvas;

  bool IsOpen() const { return canvas && canvas->ActiveSelf(); }

 protected:
  // Canvas on with the pop-in; `opened` when the pop-in ends.
  void Open(std::function<void()> opened = {});
  // Canvas off, scale 0.
  void Close();
};

// The placement phase: the slots open, the farm grows, and the towers left to place are shown.
class WaveStartUI : public WaveScreen, public ScreenInstance<WaveStartUI> {
 public:
  eng::Ref<eng::Text> placeText;  // "Place 3 towers"
  BaseData* moveCountData = nullptr;

  void Update() override;
  void Show();
  // Every allowed tower is placed: slots closed, screen hidden, the wave alert.
  void StartWave();
  void Hide();
};

// "Wave incoming!" for 2 s; Show also starts the wave.
class WaveComingAlertUI : public WaveScreen, public ScreenInstance<WaveComingAlertUI> {
 public:
  static constexpr float kShowSeconds = 2.f;
  void Awake() override { Close(); }
  void Show();
  // The alert alone, without a wave.
  void OnlyShow();
  void Hide() { Close(); }

 private:
  void Alert();
};

// "WAVE N" "Cleared!": 2 s later the next wave id and its placement phase.
class WaveClearedUI : public WaveScreen, public ScreenInstance<WaveClearedUI> {
 public:
  static constexpr float kShowSeconds = 2.f;
  eng::Ref<eng::Text> waveText;
  BaseData* waveData = nullptr;

  void Awake() override { Close(); }
  void Show();

 private:
  void ShowWaveComingUi();
};

// A countdown before a wave ("WAVE 2", 5 4 3 2 1) with a skip button; controls open it.
class WaveComingUi : public WaveScreen, public ScreenInstance<WaveComingUi> {
 public:
  eng::Ref<eng::Text> waveCount;
  eng::Ref<eng::Text> timeCount;
  BaseData* waveData = nullptr;
  int _time = 5;

  void Awake() override { Hide(); }
  void Show();
  void SkipButtonClickEvent() { EndEvent(); }
  // The button that calls SkipButtonClickEvent.
  void BindSkip(eng::Button* button);
  bool IsCounting() const { return _timer; }

 private:
  eng::Routine TimerIe();
  void EndEvent();
  void Hide();

  bool _timer = false;
  eng::Subscription _skip;
};

// The four screens on the game canvas, hidden.
void BuildWaveScreens(eng::RectTransform* canvas);

}  // namespace mk
