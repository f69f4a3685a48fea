/*
 * Runs the settings popup as a loop through the data values. A tap goes to Flip, which changes and
 * saves the value; the value's listener event then comes back to a Toggle method, which sets the
 * audio or haptics and redraws the switch. Tap handlers never touch the mixer or the switch
 * themselves, so a change made elsewhere shows up the same way. BindButtons, BindSettings and
 * BindAnalytics connect the two halves, and both are needed for a switch to respond.
 */
#include "game/ui/SettingsUI.h"

#include "engine/audio/SharedFeedback.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/ui/DataEventListener.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/UIEvents.h"

namespace mk {

void SettingsUI::Show() {
  PopupShown();
  FeedbackController::Instance()->Play(FeedbackNames::LevelFailed);
}

void SettingsUI::Hide() {
  PopupHidden();
  UserInterface::Hide();
}

void SettingsUI::Update() {
  if (!eng::Input::Current().GetKeyDown(eng::Key::Escape)) return;
  // Being open is tested before IsPopupActive, so Escape closes this popup whatever that flag
  // says. The flag only stops the settings from opening over another popup.
  if (IsOpen()) {
    Resume();
  } else if (!UIEvents::IsPopupActive) {
    FeedbackController::Instance()->Play(FeedbackNames::ButtonClick);
    CanvasControl(true);
  }
}

void SettingsUI::Flip(BaseData* setting) {
  if (!setting) {
    eng::Log::Warning("SettingsUI: a switch has no setting value; nothing changed");
    return;
  }
  // The stored text is read as a bool and its opposite written as "0" or "1". The save comes after
  // the update so that the file gets the new value.
  setting->SetUpdate(MathFormulas::GetBoolFromString(setting->parameters.Value) ? "0" : "1");
  setting->SaveData();
}

void SettingsUI::SfxChange() { Flip(sfx); }
void SettingsUI::VibrateChange() { Flip(vibrate); }
void SettingsUI::AnalyticsChange() { Flip(analytics); }
void SettingsUI::MusicChange() { Flip(music); }

void SettingsUI::ToggleSoundEffects(const BaseData& sfxData) {
  const bool on = MathFormulas::GetBoolFromString(sfxData.parameters.Value);
  eng::AudioMixer& mixer = eng::SharedFeedback().Mixer();
  // Effects and UI share this one switch. Turning it on also puts both volumes back to 1; turning
  // it off mutes them and leaves the volumes as they were.
  for (eng::SoundGroup group : {eng::SoundGroup::Effects, eng::SoundGroup::UI}) {
    mixer.SetGroupMuted(group, !on);
    if (on) mixer.SetGroupVolume(group, 1.f);
  }
  SetToggle(on, sfxButton);
}

void SettingsUI::ToggleVibrateStatus(const BaseData& sfxData) {
  const bool on = MathFormulas::GetBoolFromString(sfxData.parameters.Value);
  eng::SharedFeedback().GetHaptics().SetEnabled(on);
  SetToggle(on, vibrateButton);
}

void SettingsUI::ToggleMusic(const BaseData& musicData) {
  const bool on = MathFormulas::GetBoolFromString(musicData.parameters.Value);
  eng::SharedFeedback().Music().SetOn(on);
  SetToggle(on, musicButton);
}

void SettingsUI::SetToggle(bool stat, ToggleButton& toggleButton) {
  if (eng::Image* bar = toggleButton.bar.Get()) bar->Color = stat ? barActiveColor : barPassiveColor;
  eng::Image* circle = toggleButton.circle.Get();
  if (!circle) return;
  circle->Color = stat ? activeColor : passiveColor;
  if (auto* rect = circle->GetGameObject().GetComponent<eng::RectTransform>()) {
    // Anchor and pivot both go to the middle of the right edge when on, or of the left edge when
    // off, and the inset then points inwards. With an inset of 15, a 76-wide circle on a 200-wide
    // bar covers 109 to 185 when on and 15 to 91 when off.
    const eng::Vec2 side = stat ? eng::Vec2{1.f, 0.5f} : eng::Vec2{0.f, 0.5f};
    rect->SetAnchors(side, side);
    rect->SetPivot(side);  // so the inset keeps the whole circle on the bar
    rect->SetAnchoredPosition(stat ? -kCircleInset : kCircleInset);
  }
}

void SettingsUI::BindButtons(eng::Button* sfxToggle, eng::Button* vibrateToggle, eng::Button* musicToggle,
                             eng::Button* resume) {
  // A null button stores an empty subscription, so that control just has no handler.
  _sfxTap = sfxToggle ? sfxToggle->OnClick.Subscribe([this] { SfxChange(); }) : eng::Subscription{};
  _vibrateTap =
      vibrateToggle ? vibrateToggle->OnClick.Subscribe([this] { VibrateChange(); }) : eng::Subscription{};
  _musicTap = musicToggle ? musicToggle->OnClick.Subscribe([this] { MusicChange(); }) : eng::Subscription{};
  _resumeTap = resume ? resume->OnClick.Subscribe([this] { Resume(); }) : eng::Subscription{};
}

void SettingsUI::BindSettings(DataEventListener* sfxChanged, DataEventListener* vibrateChanged,
                              DataEventListener* musicChanged) {
  // The handlers read the value pointer when the event fires, not when they are bound, so the
  // field may be filled in later; while it is null the event is ignored.
  _musicChanged = musicChanged ? musicChanged->raisedEvent.Subscribe([this] {
    if (music) ToggleMusic(*music);
  })
                               : eng::Subscription{};
  _sfxChanged = sfxChanged ? sfxChanged->raisedEvent.Subscribe([this] {
    if (sfx) ToggleSoundEffects(*sfx);
  })
                           : eng::Subscription{};
  _vibrateChanged = vibrateChanged ? vibrateChanged->raisedEvent.Subscribe([this] {
    if (vibrate) ToggleVibrateStatus(*vibrate);
  })
                                   : eng::Subscription{};
}

void SettingsUI::BindAnalytics(eng::Button* toggle, DataEventListener* changed) {
  _analyticsTap = toggle ? toggle->OnClick.Subscribe([this] { AnalyticsChange(); }) : eng::Subscription{};
  // Unlike the other settings, a change here only redraws the switch; no audio or haptics call
  // follows.
  _analyticsChanged = changed ? changed->raisedEvent.Subscribe([this] {
    if (analytics) SetToggle(MathFormulas::GetBoolFromString(analytics->parameters.Value), analyticsButton);
  })
                              : eng::Subscription{};
}

}  // namespace mk
