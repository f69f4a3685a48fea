// The settings popup: sound, music, vibration and analytics switches kept in
// data values. A tap flips the value and saves its file at once; the value's
// change then mutes or unmutes the sound groups (or the music, or haptics)
// and moves the switch. The same reaction runs when the scene starts, so a setting holds
// across restarts.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/UserInterface.h"

namespace mk {

class BaseData;
class DataEventListener;

class SettingsUI : public UserInterface {
 public:
  static constexpr eng::Vec2 kCircleInset{15.f, 0.f};

  eng::Vec4 activeColor{1.f};
  eng::Vec4 passiveColor{1.f};
  eng::Vec4 barActiveColor{1.f};
  eng::Vec4 barPassiveColor{1.f};
  ToggleButton sfxButton;
  ToggleButton vibrateButton;
  ToggleButton musicButton;
  BaseData* sfx = nullptr;      // true/false; owned by the content
  BaseData* vibrate = nullptr;  // true/false; owned by the content
  ToggleButton analyticsButton;
  BaseData* analytics = nullptr;  // true/false: whether analytics reports are written
  BaseData* music = nullptr;      // true/false; owned by the content

  SettingsUI() { s_instance = this; }
  ~SettingsUI() override {
    if (s_instance == this) s_instance = nullptr;
  }
  // The scene's settings screen, or null.
  static SettingsUI* Instance() { return s_instance; }

  // Pauses play and plays the popup sound.
  void Show() override;
  // Lifts the pause and closes.
  void Hide() override;
  void Resume() { Hide(); }
  // Esc opens the settings over a running level (no other popup up) and closes them again.
  void Update() override;

  // Flip the value and save its file now.
  void SfxChange();
  void VibrateChange();
  void MusicChange();
  void AnalyticsChange();
  // Apply a setting value: the effects and UI sound groups, the haptics switch, or the music.
  void ToggleSoundEffects(const BaseData& sfxData);
  void ToggleVibrateStatus(const BaseData& sfxData);
  void ToggleMusic(const BaseData& musicData);
  // Moves the circle and colours the switch.
  void SetToggle(bool stat, ToggleButton& toggleButton);

  // Taps of the switches and the resume button call the handlers above.
  void BindButtons(eng::Button* sfxToggle, eng::Button* vibrateToggle, eng::Button* musicToggle,
                   eng::Button* resume);
  // Each setting's change notifications (and first frame) apply it.
  void BindSettings(DataEventListener* sfxChanged, DataEventListener* vibrateChanged,
                    DataEventListener* musicChanged);
  // The analytics switch: its taps flip the value, its changes move the switch.
  void BindAnalytics(eng::Button* toggle, DataEventListener* changed);

 private:
  static void Flip(BaseData* setting);

  eng::Subscription _sfxTap;
  eng::Subscription _vibrateTap;
  eng::Subscription _musicTap;
  eng::Subscription _resumeTap;
  eng::Subscription _sfxChanged;
  eng::Subscription _vibrateChanged;
  eng::Subscription _analyticsTap;
  eng::Subscription _analyticsChanged;
  eng::Subscription _musicChanged;
  static inline SettingsUI* s_instance = nullptr;
};

// The settings popup over the whole canvas, with its switches following the Sfx and Haptic values.
SettingsUI* BuildSettingsUi(eng::RectTransform* canvas);

}  // namespace mk
