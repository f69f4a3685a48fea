// The game's feedback service: presets by name, played as sound, haptic pulse
// and visual requests (which the renderer answers through the two events).
// MakeDefaults() builds a preset, with a synthesised sound, for every name the
// game plays.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/FeedbackPreset.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Event.h"

namespace eng {

class FeedbackLibrary {
 public:
  using PlayingHandler = std::function<void(const FeedbackPreset&)>;
  using PlayedHandler = std::function<void(const FeedbackPreset&, float pitch)>;

  explicit FeedbackLibrary(AudioMixer& mixer) : _mixer(mixer), _music(mixer) {}
  FeedbackLibrary(const FeedbackLibrary&) = delete;
  FeedbackLibrary& operator=(const FeedbackLibrary&) = delete;

  // Adds a preset or replaces the one of that name (its subscribers stay).
  void Register(FeedbackPreset preset);
  // Registers every preset of MakeDefaults().
  void RegisterDefaults();
  // The preset of that name, or null.
  const FeedbackPreset* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Plays a preset: raises its Playing subscribers, draws the pitch with
  // eng::Random, starts the sound, pulses, requests the visual, raises Played.
  // An unknown name is logged and plays nothing.
  VoiceId Play(std::string_view name);
  // Range of later draws; refused (logged, false) unless 0 < min <= max.
  bool SetPitchRange(std::string_view name, float minPitch, float maxPitch);

  // Called before each play draws its pitch, so a pitch controller can move
  // the range for this very play.
  [[nodiscard]] Subscription OnPlaying(std::string_view name, PlayingHandler handler);
  // Called after each play started, with the pitch it drew.
  [[nodiscard]] Subscription OnPlayed(std::string_view name, PlayedHandler handler);

  Haptics& GetHaptics() { return _haptics; }
  // The background music on the same mixer.
  MusicPlayer& Music() { return _music; }
  AudioMixer& Mixer() { return _mixer; }

  // Visual hooks for the renderer: (strength, duration) and (colour, duration).
  Event<float, float> CameraShakeRequested;
  Event<Vec4, float> ScreenFlashRequested;

  // Every name the game plays.
  static std::span<const std::string_view> DefaultNames();
  // A preset for each of DefaultNames(), sounds made by Synth.
  static std::vector<FeedbackPreset> MakeDefaults();

 private:
  struct Entry {
    FeedbackPreset preset;
    Event<const FeedbackPreset&> playing;
    Event<const FeedbackPreset&, float> played;
  };
  Entry* Lookup(std::string_view name, std::string_view caller);

  AudioMixer& _mixer;
  Haptics _haptics;
  MusicPlayer _music;
  std::map<std::string, Entry, std::less<>> _entries;  // nodes stay put while handlers run
};

}  // namespace eng
