/*
 * Mixes tones and filtered noise into one buffer of samples and hands it over as a clip. The
 * constructor sizes a silent buffer, each Add() sums a layer into it, and Build() scales the mix,
 * fades its end and moves the samples out, so it comes last. A layer gets its place from Span(),
 * its loudness from Envelope and its frequency slide from Glide(). The noise is seeded from the
 * clip's name and runs on from burst to burst, so changing the name or the order of bursts changes
 * the samples.
 */
#include "engine/audio/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace eng::synth {
namespace {

constexpr float kTwoPi = 2.f * kPi;
constexpr float kEdgeFade = 0.004f;  // seconds faded in/out at a layer's ends

// Band-limiting correction at a waveform's jump, so squares and saws do not
// alias into a harsh fizz at high notes.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    // Runs from -1 at the jump to 0 one sample later; halfway, at t = 0.5, it is -0.25.
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    // The mirror image before the wrap, rising from 0 to 1, so the two sides of a jump from -1 to
    // 1 meet at 0.
    return t * t + t + t + 1.f;
  }
  return 0.f;
}

// sin(2 pi phase) for phase in [0, 1), within about 0.001: plenty for short
// effects, and several times cheaper than std::sin across thousands of tones.
float FastSine(float phase) {
  const float x = 1.f - 2.f * phase;  // sin(2 pi p) = sin(pi x), x in (-1, 1]
  const float y = 4.f * x * (1.f - std::fabs(x));
  // Pulls the parabola towards the sine. At phase 0.125, y is 0.75 and the result 0.7078, against
  // a true 0.7071.
  return 0.225f * (y * std::fabs(y) - y) + y;
}

// 2^x for the small x of a vibrato (a few hundred cents at most).
float SmallExp2(float x) {
  const float a = x * 0.69314718f;
  return 1.f + a * (1.f + a * (0.5f + a * (1.f / 6.f)));
}

float Oscillator(Waveform shape, float phase, float dt, float duty) {
  switch (shape) {
    case Waveform::Sine:
      return FastSine(phase);
    case Waveform::Triangle:
      // No correction here: a triangle has corners but no jump.
      return 4.f * std::fabs(phase - 0.5f) - 1.f;
    case Waveform::Square: {
      // Less the average of a narrow pulse, so the clip has no DC offset.
      float v = (phase < duty ? 1.f : -1.f) + 1.f - 2.f * duty;
      v += PolyBlep(phase, dt);
      // Moves the falling edge to 0 for PolyBlep: with duty 0.25, phase 0.3 becomes 0.05. The
      // correction is subtracted because this edge goes down.
      float shifted = phase + 1.f - duty;
      if (shifted >= 1.f) shifted -= 1.f;
      v -= PolyBlep(shifted, dt);
      return v;
    }
    case Waveform::Saw:
      return 2.f * phase - 1.f - PolyBlep(phase, dt);
  }
  return 0.f;
}

// Attack, exponential decay and a short fade before the layer's end.
class Envelope {
 public:
  // Attack and fade last at least one sample, since Next() divides by both. The level drops to
  // about 37% in every `decay` seconds; a decay of 0 holds it.
  Envelope(float attack, float decay, int length, int rate)
      : _attack(std::max(1, static_cast<int>(attack * static_cast<float>(rate)))),
        _fade(std::max(1, std::min(length / 4, static_cast<int>(kEdgeFade * static_cast<float>(rate))))),
        _length(length),
        _fall(decay > 0.f ? std::exp(-1.f / (decay * static_cast<float>(rate))) : 1.f) {}

  // Call once per sample with i counting up from 0, because each call past the attack also moves
  // the level on.
  float Next(int i) {
    float v = i < _attack ? static_cast<float>(i) / static_cast<float>(_attack) : _level;
    if (i >= _attack) _level *= _fall;
    const int left = _length - i;
    if (left < _fade) v *= static_cast<float>(left) / static_cast<float>(_fade);
    return v;
  }

 private:
  int _attack;
  int _fade;
  int _length;
  float _fall;
  float _level = 1.f;
};

// The factor per sample that leads from `from` to `to`: one octave up over 100 samples gives
// 2^(1/100). A target of 0 or less means no glide.
float Glide(float from, float to, int samples) {
  if (!(to > 0.f) || samples <= 0) return 1.f;
  return std::pow(to / from, 1.f / static_cast<float>(samples));
}

std::uint32_t HashName(const std::string& name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  // Xorshift never leaves 0, so a zero seed would give constant output instead of noise.
  return h ? h : 1u;
}

}  // namespace

// Semitones count from A4: 12 gives 880 Hz, and -9 gives about 261.6 Hz, middle C.
float NoteHz(float semitones) { return 440.f * std::exp2(semitones / 12.f); }

// The seed reads _name, so _name must be declared before _noise in the class.
ClipBuilder::ClipBuilder(std::string name, float seconds, int sampleRate)
    : _name(std::move(name)), _rate(sampleRate > 0 ? sampleRate : 44100), _noise(HashName(_name)) {
  _samples.assign(static_cast<std::size_t>(std::max(0.f, seconds) * static_cast<float>(_rate)), 0.f);
}

// Cuts a layer to the clip and returns false when nothing is left. In a 1 s clip at 44100 Hz, a
// layer at 0.75 s lasting 0.5 s gets samples 33075 to 44100 instead of 55125.
bool ClipBuilder::Span(float at, float length, int& first, int& last) const {
  const int total = static_cast<int>(_samples.size());
  first = std::clamp(static_cast<int>(at * static_cast<float>(_rate)), 0, total);
  last = std::clamp(first + static_cast<int>(length * static_cast<float>(_rate)), first, total);
  return last > first;
}

float ClipBuilder::NextNoise() {
  _noise ^= _noise << 13;  // xorshift32
  _noise ^= _noise >> 17;
  _noise ^= _noise << 5;
  return static_cast<float>(_noise) / 2147483648.f - 1.f;
}

ClipBuilder& ClipBuilder::Add(const Tone& tone) {
  int first = 0, last = 0;
  if (!Span(tone.At, tone.Length, first, last) || !(tone.FromHz > 0.f)) return *this;
  // The uncut length, so a layer that runs past the clip's end keeps its glide and envelope and is
  // simply cut off.
  const int length = static_cast<int>(tone.Length * static_cast<float>(_rate));
  const float rate = static_cast<float>(_rate);
  const float glide = Glide(tone.FromHz, tone.ToHz, length);
  const bool vibrato = tone.VibratoHz > 0.f && tone.VibratoCents > 0.f;
  Envelope env(tone.Attack, tone.Decay, length, _rate);
  float cycles = tone.FromHz / rate;  // oscillator cycles per sample
  float phase = 0.f;
  float vibratoPhase = 0.f;
  const float vibratoStep = tone.VibratoHz / rate;
  for (int i = 0; i < last - first; ++i) {
    float dt = cycles;
    if (vibrato) {
      // 1200 cents make an octave, so 6 cents sway the pitch by about 0.35% each way.
      dt *= SmallExp2(tone.VibratoCents / 1200.f * FastSine(vibratoPhase));
      vibratoPhase += vibratoStep;
      if (vibratoPhase >= 1.f) vibratoPhase -= 1.f;
    }
    // Half a cycle per sample is the highest frequency the rate can hold. The cap also keeps one
    // subtraction enough to bring the phase back below 1.
    dt = std::min(dt, 0.5f);
    _samples[static_cast<std::size_t>(first + i)] +=
        tone.Gain * env.Next(i) * Oscillator(tone.Shape, phase, dt, tone.Duty);
    phase += dt;
    if (phase >= 1.f) phase -= 1.f;
    // The glide acts on `cycles`, not `dt`, so vibrato and the cap do not build up from sample to
    // sample.
    cycles *= glide;
  }
  return *this;
}

ClipBuilder& ClipBuilder::Add(const NoiseBurst& noise) {
  int first = 0, last = 0;
  if (!Span(noise.At, noise.Length, first, last)) return *this;
  const int length = static_cast<int>(noise.Length * static_cast<float>(_rate));
  const float w = kTwoPi / static_cast<float>(_rate);
  const float glide = Glide(noise.LowpassHz, noise.LowpassToHz, length);
  const float highW = noise.HighpassHz * w;
  const float highA = highW / (highW + 1.f);
  Envelope env(noise.Attack, noise.Decay, length, _rate);
  float cutoff = noise.LowpassHz;
  float low = 0.f, high = 0.f;
  for (int i = 0; i < last - first; ++i) {
    const float lw = cutoff * w;
    // One-pole lowpass: moves a fraction of the way to the new noise value, and a lower cutoff
    // means smaller steps.
    low += lw / (lw + 1.f) * (NextNoise() - low);
    float v = low;
    if (noise.HighpassHz > 0.f) {
      // Here `high` follows the slow part of the sound; taking it away on the next line leaves the
      // fast part.
      high += highA * (low - high);
      v = low - high;
    }
    _samples[static_cast<std::size_t>(first + i)] += noise.Gain * env.Next(i) * v;
    cutoff *= glide;
  }
  return *this;
}

// Scales up as well as down, so quiet layers also reach `peak`. A silent buffer is left alone, as
// there is nothing to divide by.
ClipPtr ClipBuilder::Build(float peak) {
  float loudest = 0.f;
  for (const float s : _samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0.f) {
    const float scale = std::clamp(peak, 0.f, 1.f) / loudest;
    for (float& s : _samples) s *= scale;
  }
  const int fade = std::min(static_cast<int>(_samples.size()), static_cast<int>(kEdgeFade * _rate));
  // Counts back from the end, so i = 0 sets the last sample to exactly 0.
  for (int i = 0; i < fade; ++i)
    _samples[_samples.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / fade;
  auto clip = std::make_shared<SoundClip>();
  clip->Name = std::move(_name);
  clip->SampleRate = _rate;
  clip->Samples = std::move(_samples);
  return clip;
}

}  // namespace eng::synth
