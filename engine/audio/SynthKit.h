// Building blocks of the synthesised sounds: tones (an oscillator with an
// envelope and a pitch glide) and noise bursts (filtered white noise), summed
// into a clip and scaled to a safe peak. Noise is a fixed sequence per clip
// name, so every run makes the same samples and game draws stay untouched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace eng::synth {

enum class Waveform : unsigned char { Sine, Triangle, Square, Saw };

struct Tone {
  Waveform Shape = Waveform::Sine;
  float At = 0;         // start, seconds into the clip
  float Length = 0.1f;  // seconds
  float FromHz = 440.f;
  float ToHz = 0;  // exponential glide over the length; 0: no glide
  float Gain = 1;
  float Attack = 0.004f;  // linear rise, seconds
  float Decay = 0;        // exponential fall time constant after the attack; 0: held
  float VibratoHz = 0;
  float VibratoCents = 0;
  float Duty = 0.5f;  // square only
};

struct NoiseBurst {
  float At = 0;
  float Length = 0.1f;
  float Gain = 1;
  float Attack = 0.002f;
  float Decay = 0;
  float LowpassHz = 8000.f;  // one-pole low-pass cut-off
  float LowpassToHz = 0;     // exponential glide of the cut-off; 0: none
  float HighpassHz = 0;      // one-pole high-pass cut-off; 0: none
};

// Frequency of the note `semitones` above (or below) A4 = 440 Hz.
float NoteHz(float semitones);

class ClipBuilder {
 public:
  ClipBuilder(std::string name, float seconds, int sampleRate);

  // Mixes a layer in; layers running past the clip's end are cut short.
  ClipBuilder& Add(const Tone& tone);
  ClipBuilder& Add(const NoiseBurst& noise);
  // Scales the loudest sample to `peak`, fades the last milliseconds to
  // silence (no click at the end) and hands the clip over.
  ClipPtr Build(float peak = 0.8f);

 private:
  // The [first, last) samples a layer covers; false when it covers none.
  bool Span(float at, float length, int& first, int& last) const;
  float NextNoise();

  std::string _name;
  int _rate;
  std::vector<float> _samples;
  std::uint32_t _noise;
};

}  // namespace eng::synth
