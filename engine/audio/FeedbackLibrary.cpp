/*
 * Keeps presets in a map by name and turns a name into a sound, a haptic pulse and requests for
 * visuals. Register() fills the map, and playing, subscribing and changing a range all go through
 * Lookup(), which logs an unknown name. The handlers sit beside the preset in its map entry, so a
 * name must be registered before anyone can subscribe to it. Play() reads the stored preset only
 * after the Playing handlers have run, so a SetPitchRange() call made in one of them already
 * counts.
 */
#include "engine/audio/FeedbackLibrary.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace eng {
namespace {

// %g drops trailing zeros, so 0.95 is logged as "0.95" where std::to_string would give "0.950000".
std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// The finite checks matter for an infinite maximum, which would pass both comparisons. 1..1 is
// valid, 0..1 is not.
bool ValidRange(float minPitch, float maxPitch) {
  return std::isfinite(minPitch) && std::isfinite(maxPitch) && minPitch > 0.f && minPitch <= maxPitch;
}

}  // namespace

// A bad pitch range is repaired here so that the preset still gets in, whereas SetPitchRange()
// refuses it and keeps the old one.
void FeedbackLibrary::Register(FeedbackPreset preset) {
  assert(!preset.Name.empty() && "FeedbackLibrary::Register: give the preset a name to play it by");
  if (!ValidRange(preset.MinPitch, preset.MaxPitch)) {
    Log::Warning("FeedbackLibrary::Register: '" + preset.Name + "' has pitch range " + Num(preset.MinPitch) +
                 ".." + Num(preset.MaxPitch) + " (needs 0 < min <= max); using 1..1");
    preset.MinPitch = preset.MaxPitch = 1.f;
  }
  auto it = _entries.find(preset.Name);
  if (it == _entries.end()) {
    // The key needs its own copy, since the preset keeps its Name when it is moved into the entry.
    std::string name = preset.Name;
    _entries.try_emplace(std::move(name)).first->second.preset = std::move(preset);
  } else {
    // Assigning into the existing entry keeps its address, so a pointer from Find() stays valid
    // and now shows the new preset.
    it->second.preset = std::move(preset);
  }
}

void FeedbackLibrary::RegisterDefaults() {
  for (FeedbackPreset& preset : MakeDefaults()) Register(std::move(preset));
}

// Unlike Lookup() this logs nothing, so it suits a test for whether a name exists.
const FeedbackPreset* FeedbackLibrary::Find(std::string_view name) const {
  const auto it = _entries.find(name);
  return it == _entries.end() ? nullptr : &it->second.preset;
}

// The names come out sorted, because the map is ordered by key.
std::vector<std::string> FeedbackLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(_entries.size());
  for (const auto& [name, entry] : _entries) names.push_back(name);
  return names;
}

FeedbackLibrary::Entry* FeedbackLibrary::Lookup(std::string_view name, std::string_view caller) {
  const auto it = _entries.find(name);
  if (it != _entries.end()) return &it->second;
  Log::Warning("FeedbackLibrary::" + std::string(caller) + ": no feedback preset named '" +
               std::string(name) + "'");
  return nullptr;
}

VoiceId FeedbackLibrary::Play(std::string_view name) {
  Entry* entry = Lookup(name, "Play");
  if (!entry) return {};
  entry->playing.Raise(entry->preset);
  const FeedbackPreset& p = entry->preset;
  // A fixed pitch takes no draw, so it leaves the game's random sequence alone.
  const float pitch = p.MinPitch < p.MaxPitch ? Random::Range(p.MinPitch, p.MaxPitch) : p.MinPitch;
  // Stays default when the preset has no clip, and that is what the caller gets back.
  VoiceId voice;
  if (p.Clip) voice = _mixer.Play(p.Clip, p.Group, p.Volume, pitch);
  // The result is ignored: with haptics switched off, the visuals and the Played handlers still
  // follow.
  _haptics.Pulse(p.Haptic);
  if (p.Visual.Shake) CameraShakeRequested.Raise(p.Visual.Shake->Strength, p.Visual.Shake->Duration);
  if (p.Visual.Flash) ScreenFlashRequested.Raise(p.Visual.Flash->Colour, p.Visual.Flash->Duration);
  entry->played.Raise(p, pitch);
  return voice;
}

bool FeedbackLibrary::SetPitchRange(std::string_view name, float minPitch, float maxPitch) {
  Entry* entry = Lookup(name, "SetPitchRange");
  if (!entry) return false;
  if (!ValidRange(minPitch, maxPitch)) {
    Log::Warning("FeedbackLibrary::SetPitchRange: '" + std::string(name) + "' cannot take " + Num(minPitch) +
                 ".." + Num(maxPitch) + " (needs 0 < min <= max); keeping " + Num(entry->preset.MinPitch) +
                 ".." + Num(entry->preset.MaxPitch));
    return false;
  }
  entry->preset.MinPitch = minPitch;
  entry->preset.MaxPitch = maxPitch;
  return true;
}

// An unknown name gives an empty Subscription, and registering that name later does not connect
// the handler.
Subscription FeedbackLibrary::OnPlaying(std::string_view name, PlayingHandler handler) {
  Entry* entry = Lookup(name, "OnPlaying");
  return entry ? entry->playing.Subscribe(std::move(handler)) : Subscription{};
}

Subscription FeedbackLibrary::OnPlayed(std::string_view name, PlayedHandler handler) {
  Entry* entry = Lookup(name, "OnPlayed");
  return entry ? entry->played.Subscribe(std::move(handler)) : Subscription{};
}

}  // namespace eng
