#include "engine/audio/MusicLoop.h"

#include "engine/audio/SynthKit.h"

namespace eng {
namespace {

using synth::ClipBuilder;
using synth::NoteHz;
using synth::Tone;
using W = synth::Waveform;

// 75 beats a minute, four beats a bar, four bars: C, A minor, F, G.
constexpr float kBeat = kMusicLoopSeconds / 16.f;
constexpr float kBar = 4.f * kBeat;

struct Bar {
  float chord[3];  // semitones from A4
  float bass;
  float tune[4];  // one note a beat; a rest is below -100
};

constexpr float kRest = -1000.f;

constexpr Bar kBars[] = {
    {{-9.f, -5.f, -2.f}, -21.f, {3.f, 7.f, 10.f, 7.f}},      // C: C5 E5 G5 E5
    {{-12.f, -9.f, -5.f}, -24.f, {12.f, 10.f, 7.f, kRest}},  // Am: A5 G5 E5 -
    {{-16.f, -12.f, -9.f}, -28.f, {5.f, 3.f, 5.f, 7.f}},     // F: D5 C5 D5 E5
    {{-14.f, -10.f, -7.f}, -26.f, {5.f, 10.f, 3.f, kRest}},  // G: D5 G5 C5 -
};

void AddBar(ClipBuilder& b, const Bar& bar, float at) {
  // The pad swells in and fades before the next chord, so no chord is cut short.
  for (const float note : bar.chord) {
    b.Add(Tone{.At = at,
               .Length = kBar - 0.05f,
               .FromHz = NoteHz(note),
               .Gain = 0.22f,
               .Attack = 0.6f,
               .Decay = 1.6f,
               .VibratoHz = 4.f,
               .VibratoCents = 6.f});
    b.Add(Tone{.Shape = W::Triangle,
               .At = at,
               .Length = kBar - 0.05f,
               .FromHz = NoteHz(note + 12.f),
               .Gain = 0.05f,
               .Attack = 0.8f,
               .Decay = 1.2f});
  }
  for (const float beat : {0.f, 2.f})
    b.Add(Tone{.At = at + beat * kBeat,
               .Length = 2.f * kBeat - 0.05f,
               .FromHz = NoteHz(bar.bass),
               .Gain = 0.35f,
               .Attack = 0.02f,
               .Decay = 0.5f});
  for (int i = 0; i < 4; ++i) {
    if (bar.tune[i] < -100.f) continue;
    b.Add(Tone{.Shape = W::Triangle,
               .At = at + static_cast<float>(i) * kBeat,
               .Length = kBeat * 1.4f,
               .FromHz = NoteHz(bar.tune[i]),
               .Gain = 0.18f,
               .Attack = 0.03f,
               .Decay = 0.35f,
               .VibratoHz = 5.f,
               .VibratoCents = 8.f});
  }
}

}  // namespace

ClipPtr MakeMusicLoop(int sampleRate) {
  ClipBuilder b("music", kMusicLoopSeconds, sampleRate);
  for (int i = 0; i < 4; ++i) AddBar(b, kBars[i], static_cast<float>(i) * kBar);
  return b.Build(0.7f);
}

}  // namespace eng
