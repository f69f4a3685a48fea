// The recipe of every game sound: which tones and noises, when, how loud.
#include "engine/audio/SynthRecipes.h"

#include <array>
#include <utility>

#include "engine/audio/SynthKit.h"

namespace eng {
namespace {

using synth::ClipBuilder;
using synth::NoiseBurst;
using synth::NoteHz;
using synth::Tone;
using W = synth::Waveform;

// Picking a unit up: a quick rising blip.
ClipPtr Blip(int rate) {
  // The layers end by 0.08 s, which leaves the last 10 ms of the clip free for the closing fade in
  // Build().
  ClipBuilder b("blip", 0.09f, rate);
  b.Add(Tone{.Length = 0.08f, .FromHz = 520.f, .ToHz = 900.f, .Attack = 0.003f, .Decay = 0.035f});
  // Starts an octave above the sine and has the same glide ratio, but covers it in 0.06 s instead
  // of 0.08. When this layer stops it is at 1800 Hz while the sine is near 785 Hz, so the overtone
  // pulls ahead of the octave as the blip rises.
  b.Add(Tone{.Shape = W::Triangle,
             .Length = 0.06f,
             .FromHz = 1040.f,
             .ToHz = 1800.f,
             .Gain = 0.2f,
             .Attack = 0.003f,
             .Decay = 0.02f});
  // Build() rescales the whole sum, so the gains above only set the balance between layers.
  // Raising all of them by the same factor changes nothing. Each recipe here takes the default
  // peak of 0.8.
  return b.Build();
}

// A soft bubble pop, for tooltips.
ClipPtr Pop(int rate) {
  ClipBuilder b("pop", 0.1f, rate);
  // The fall lasts 0.088 s after the attack, about 3.5 time constants, so the tone is down to
  // roughly 3% when its length runs out. A much longer Decay would need a longer Length to avoid
  // an audible cut.
  b.Add(Tone{.Length = 0.09f, .FromHz = 950.f, .ToHz = 320.f, .Attack = 0.002f, .Decay = 0.025f});
  return b.Build();
}

// A unit landing on a cell: low body and a little grit.
ClipPtr Thud(int rate) {
  ClipBuilder b("thud", 0.18f, rate);
  b.Add(Tone{.Length = 0.17f, .FromHz = 190.f, .ToHz = 70.f, .Attack = 0.002f, .Decay = 0.05f});
  // Starts with the tone but is gone after 40 ms, so the grit marks only the moment of contact and
  // the low body rings on alone.
  b.Add(NoiseBurst{.Length = 0.04f, .Gain = 0.35f, .Decay = 0.012f, .LowpassHz = 1400.f});
  return b.Build();
}

// Two units becoming one: two rising pops and a bright tail.
ClipPtr Merge(int rate) {
  ClipBuilder b("merge", 0.5f, rate);
  b.Add(Tone{.Length = 0.08f, .FromHz = 440.f, .ToHz = 660.f, .Attack = 0.002f, .Decay = 0.03f});
  // Picks up at 660 Hz, the pitch the first pop glides to, and starts 20 ms before that pop ends,
  // so the two join into one climb from 440 to 990 Hz.
  b.Add(Tone{.At = 0.06f, .Length = 0.1f, .FromHz = 660.f, .ToHz = 990.f, .Attack = 0.002f, .Decay = 0.035f});
  // The tail is a fifth: 27 semitones above A4 is about 2093 Hz and 34 is about 3136 Hz. The upper
  // note is quieter and falls faster, so the lower one is what lingers.
  b.Add(Tone{.At = 0.1f, .Length = 0.38f, .FromHz = NoteHz(27.f), .Gain = 0.35f, .Decay = 0.12f});
  b.Add(Tone{.At = 0.1f, .Length = 0.3f, .FromHz = NoteHz(34.f), .Gain = 0.15f, .Decay = 0.08f});
  return b.Build();
}

// A crate breaking: a crunchy noise burst, crackles and a thump.
ClipPtr Crunch(int rate) {
  ClipBuilder b("crunch", 0.3f, rate);
  // The low-pass closes from 5000 to 700 Hz, so the burst dulls as it fades. The high-pass at 300
  // Hz thins out the range below, where the thump sits.
  b.Add(NoiseBurst{
      .Length = 0.26f, .Decay = 0.06f, .LowpassHz = 5000.f, .LowpassToHz = 700.f, .HighpassHz = 300.f});
  // The gaps between crackles widen, 30, 40 and then 50 ms. Each crackle lasts 20 ms, so they stay
  // separate.
  for (const float at : {0.02f, 0.05f, 0.09f, 0.14f})
    b.Add(NoiseBurst{
        .At = at, .Length = 0.02f, .Gain = 0.5f, .Decay = 0.005f, .LowpassHz = 7000.f, .HighpassHz = 1500.f});
  b.Add(Tone{.Length = 0.16f, .FromHz = 140.f, .ToHz = 60.f, .Gain = 0.6f, .Attack = 0.002f, .Decay = 0.05f});
  return b.Build();
}

// Level complete: a rising triad, then the chord held with a little vibrato.
ClipPtr Fanfare(int rate) {
  ClipBuilder b("fanfare", 1.25f, rate);
  const float notes[] = {3.f, 7.f, 10.f};  // C5 E5 G5
  for (int i = 0; i < 3; ++i) {
    // Notes start at 0, 0.13 and 0.26 s and last 0.14 s, so each overlaps the next by 10 ms. The
    // third ends at 0.4 s, just where the chord enters; a change to the step or the length must
    // move the chord's start too.
    const float at = 0.13f * static_cast<float>(i);
    b.Add(Tone{.Shape = W::Triangle, .At = at, .Length = 0.14f, .FromHz = NoteHz(notes[i]), .Decay = 0.12f});
    // Doubles the triangle at the same pitch and a quarter of its gain. The narrow 25% pulse adds
    // harmonics that the triangle has only weakly.
    b.Add(Tone{.Shape = W::Square,
               .At = at,
               .Length = 0.14f,
               .FromHz = NoteHz(notes[i]),
               .Gain = 0.25f,
               .Decay = 0.1f,
               .Duty = 0.25f});
  }
  // The triad again with 15 on top, which is 3 plus 12 semitones, the root an octave up.
  for (const float n : {3.f, 7.f, 10.f, 15.f}) {
    // Runs from 0.4 s to exactly the clip's end at 1.25 s. By then it has fallen only to about 12%
    // of its top level (0.84 s at a time constant of 0.4), so it relies on Build()'s fade to end
    // without a click.
    b.Add(Tone{.Shape = W::Triangle,
               .At = 0.4f,
               .Length = 0.85f,
               .FromHz = NoteHz(n),
               .Gain = 0.6f,
               .Attack = 0.01f,
               .Decay = 0.4f,
               .VibratoHz = 5.f,
               .VibratoCents = 8.f});
    // Stops at 1.0 s, earlier than the triangle, so the chord loses its edge first and ends on the
    // softer wave. It has no vibrato, so the triangle wavers slightly against it.
    b.Add(Tone{.Shape = W::Square,
               .At = 0.4f,
               .Length = 0.6f,
               .FromHz = NoteHz(n),
               .Gain = 0.12f,
               .Attack = 0.01f,
               .Decay = 0.25f,
               .Duty = 0.25f});
  }
  return b.Build();
}

// Level failed: three falling notes and a long sagging one.
ClipPtr Fail(int rate) {
  ClipBuilder b("fail", 1.3f, rate);
  const float notes[] = {-2.f, -3.f, -4.f};  // G4 F#4 F4
  for (int i = 0; i < 3; ++i) {
    // Each note lasts 0.2 s in a step of 0.22 s, which leaves 20 ms of silence between notes. The
    // third ends at 0.64 s and the long note starts at 0.66 s, keeping the same spacing.
    const float at = 0.22f * static_cast<float>(i);
    b.Add(Tone{.Shape = W::Triangle, .At = at, .Length = 0.2f, .FromHz = NoteHz(notes[i]), .Decay = 0.15f});
    b.Add(Tone{.Shape = W::Square,
               .At = at,
               .Length = 0.2f,
               .FromHz = NoteHz(notes[i]),
               .Gain = 0.2f,
               .Decay = 0.12f});
  }
  // Carries the semitone descent one step further, to -5 (about 330 Hz), then sags two more
  // semitones to about 294 Hz.
  b.Add(Tone{.Shape = W::Triangle,
             .At = 0.66f,
             .Length = 0.62f,
             .FromHz = NoteHz(-5.f),
             .ToHz = NoteHz(-7.f),
             .Attack = 0.01f,
             .Decay = 0.35f,
             .VibratoHz = 6.f,
             .VibratoCents = 30.f});
  // Start, length, glide and vibrato match the triangle above, so both layers bend together.
  // Change them as a pair, or the two pitches drift apart and beat.
  b.Add(Tone{.Shape = W::Square,
             .At = 0.66f,
             .Length = 0.62f,
             .FromHz = NoteHz(-5.f),
             .ToHz = NoteHz(-7.f),
             .Gain = 0.18f,
             .Attack = 0.01f,
             .Decay = 0.3f,
             .VibratoHz = 6.f,
             .VibratoCents = 30.f});
  return b.Build();
}

// Units flying to the boards: air swelling past.
ClipPtr Whoosh(int rate) {
  ClipBuilder b("whoosh", 0.45f, rate);
  // The level swells for 0.18 s and then falls, while the cut-off climbs through the whole clip.
  // At the loudest point, 40% of the way in, the cut-off has reached only about 900 Hz, so the
  // sound keeps brightening as it fades.
  b.Add(NoiseBurst{.Length = 0.45f,
                   .Attack = 0.18f,
                   .Decay = 0.1f,
                   .LowpassHz = 400.f,
                   .LowpassToHz = 3000.f,
                   .HighpassHz = 150.f});
  return b.Build();
}

// Speed up: a sweep climbing with air behind it.
ClipPtr Rise(int rate) {
  ClipBuilder b("rise", 0.42f, rate);
  // Two octaves in 0.4 s. The glide is exponential, so pitch rises evenly to the ear: it passes
  // 440 Hz, one octave up, at 0.2 s.
  b.Add(Tone{
      .Shape = W::Triangle, .Length = 0.4f, .FromHz = 220.f, .ToHz = 880.f, .Attack = 0.03f, .Decay = 0.3f});
  // The slower attack, 0.12 s against the tone's 0.03, lets the pitch speak first and the air
  // build up behind it.
  b.Add(NoiseBurst{.Length = 0.4f,
                   .Gain = 0.5f,
                   .Attack = 0.12f,
                   .Decay = 0.15f,
                   .LowpassHz = 800.f,
                   .LowpassToHz = 5000.f,
                   .HighpassHz = 200.f});
  return b.Build();
}

// Slow down: the same sweep falling.
ClipPtr Fall(int rate) {
  ClipBuilder b("fall", 0.42f, rate);
  b.Add(Tone{
      .Shape = W::Triangle, .Length = 0.4f, .FromHz = 880.f, .ToHz = 220.f, .Attack = 0.03f, .Decay = 0.3f});
  // Not an exact mirror of the rising noise: the attack is shorter, so the bright air is heard
  // near the start, before the cut-off has dropped far.
  b.Add(NoiseBurst{.Length = 0.4f,
                   .Gain = 0.5f,
                   .Attack = 0.05f,
                   .Decay = 0.15f,
                   .LowpassHz = 5000.f,
                   .LowpassToHz = 600.f,
                   .HighpassHz = 200.f});
  return b.Build();
}

// A button: a tiny dry click.
ClipPtr Click(int rate) {
  ClipBuilder b("click", 0.03f, rate);
  // The attack of half a millisecond is about 22 samples at 44100 Hz. It keeps the onset sharp,
  // and the default of 2 ms would take up a sixth of this 12 ms burst.
  b.Add(NoiseBurst{.Length = 0.012f,
                   .Gain = 0.6f,
                   .Attack = 0.0005f,
                   .Decay = 0.003f,
                   .LowpassHz = 9000.f,
                   .HighpassHz = 2000.f});
  b.Add(Tone{
      .Length = 0.025f, .FromHz = 1800.f, .ToHz = 1500.f, .Gain = 0.7f, .Attack = 0.001f, .Decay = 0.006f});
  return b.Build();
}

// A combo: a quick climbing arpeggio.
ClipPtr Combo(int rate) {
  ClipBuilder b("combo", 0.4f, rate);
  const float notes[] = {7.f, 11.f, 14.f, 19.f};  // E5 G#5 B5 E6
  for (int i = 0; i < 4; ++i) {
    // Notes start 60 ms apart but last 0.14 and 0.16 s, so up to three ring at once and blur into
    // a chord. The last starts at 0.18 s and ends by 0.34 s, inside the clip.
    const float at = 0.06f * static_cast<float>(i);
    b.Add(Tone{.Shape = W::Square,
               .At = at,
               .Length = 0.14f,
               .FromHz = NoteHz(notes[i]),
               .Gain = 0.35f,
               .Decay = 0.06f,
               .Duty = 0.25f});
    b.Add(Tone{.At = at, .Length = 0.16f, .FromHz = NoteHz(notes[i]), .Decay = 0.07f});
  }
  return b.Build();
}

// A coin: the two-note ding.
ClipPtr Coin(int rate) {
  ClipBuilder b("coin", 0.38f, rate);
  // No Decay, so this note holds its level until it is cut at 0.07 s, exactly when the next one
  // starts. The pitch then jumps five semitones, from about 988 to 1319 Hz.
  b.Add(Tone{.Shape = W::Square, .Length = 0.07f, .FromHz = NoteHz(14.f), .Gain = 0.4f, .Attack = 0.002f});
  b.Add(Tone{.Shape = W::Square,
             .At = 0.07f,
             .Length = 0.3f,
             .FromHz = NoteHz(19.f),
             .Gain = 0.4f,
             .Attack = 0.002f,
             .Decay = 0.12f});
  // A sine one octave above the second note (31 is 19 plus 12), fading sooner than the note it
  // brightens.
  b.Add(Tone{.At = 0.07f, .Length = 0.3f, .FromHz = NoteHz(31.f), .Gain = 0.25f, .Decay = 0.08f});
  return b.Build();
}

// A bomb: a deep boom under a rushing blast and its debris.
ClipPtr Boom(int rate) {
  ClipBuilder b("boom", 0.95f, rate);
  b.Add(NoiseBurst{
      .Length = 0.9f, .Attack = 0.003f, .Decay = 0.25f, .LowpassHz = 3000.f, .LowpassToHz = 200.f});
  // The sweep ends at 35 Hz, where small speakers give little, so the noise layers carry much of
  // the sound there.
  b.Add(Tone{.Length = 0.75f, .FromHz = 90.f, .ToHz = 35.f, .Gain = 0.9f, .Attack = 0.003f, .Decay = 0.2f});
  // Enters at 10 ms, after the main blast has passed its 3 ms attack, and keeps to the high range
  // so that it stands out from the blast.
  b.Add(NoiseBurst{
      .At = 0.01f, .Length = 0.16f, .Gain = 0.3f, .Decay = 0.04f, .LowpassHz = 9000.f, .HighpassHz = 1500.f});
  return b.Build();
}

// A bomb's timer: a short high tick.
ClipPtr Tick(int rate) {
  ClipBuilder b("tick", 0.04f, rate);
  b.Add(Tone{.Length = 0.035f, .FromHz = 2000.f, .Attack = 0.0005f, .Decay = 0.008f});
  b.Add(Tone{.Length = 0.035f, .FromHz = 1000.f, .Gain = 0.3f, .Attack = 0.0005f, .Decay = 0.01f});
  // Held without Decay and stopped after 6 ms, so it only sharpens the onset of the two tones.
  b.Add(NoiseBurst{
      .Length = 0.006f, .Gain = 0.4f, .Attack = 0.0005f, .LowpassHz = 10000.f, .HighpassHz = 3000.f});
  return b.Build();
}

// A reward: little bells scattered up a pentatonic scale.
ClipPtr Sparkle(int rate) {
  ClipBuilder b("sparkle", 0.85f, rate);
  // The line climbs with two steps back (27 to 24, 31 to 27), which makes it sound scattered. The
  // loop bound of 8 must match the number of notes.
  const float notes[] = {22.f, 27.f, 24.f, 29.f, 31.f, 27.f, 34.f, 36.f};  // G6 C7 A6 D7 E7 ...
  for (int i = 0; i < 8; ++i) {
    const float at = 0.065f * static_cast<float>(i);
    const float hz = NoteHz(notes[i]);
    b.Add(Tone{.At = at, .Length = 0.3f, .FromHz = hz, .Gain = 0.45f, .Attack = 0.002f, .Decay = 0.1f});
    // A partial at 2.76 times the note is not a whole multiple, which gives the metallic ring of a
    // struck bar. For the top note, 3520 Hz, it lies near 9715 Hz, so the sample rate must be
    // above about 19.4 kHz to hold it.
    b.Add(Tone{
        .At = at, .Length = 0.15f, .FromHz = hz * 2.76f, .Gain = 0.15f, .Attack = 0.002f, .Decay = 0.04f});
  }
  return b.Build();
}

// Confetti: a spray of tiny pops and paper crackle.
ClipPtr Confetti(int rate) {
  ClipBuilder b("confetti", 0.7f, rate);
  // Start times and pitches are read by the same index, so both arrays need ten entries to match
  // the loop. The uneven gaps keep the spray from sounding like a rhythm.
  const float pops[] = {0.f, 0.04f, 0.07f, 0.13f, 0.17f, 0.24f, 0.29f, 0.36f, 0.44f, 0.53f};
  const float pitches[] = {1300.f, 1000.f, 1500.f, 1150.f, 1400.f, 950.f, 1250.f, 1600.f, 1100.f, 1350.f};
  for (int i = 0; i < 10; ++i) {
    b.Add(Tone{.At = pops[i],
               .Length = 0.035f,
               .FromHz = pitches[i],
               .ToHz = pitches[i] * 0.35f,
               .Gain = 0.8f,
               .Attack = 0.001f,
               .Decay = 0.01f});
    // Follows its pop by 10 ms. The last one ends at 0.59 s, within the clip.
    b.Add(NoiseBurst{.At = pops[i] + 0.01f,
                     .Length = 0.05f,
                     .Gain = 0.3f,
                     .Decay = 0.015f,
                     .LowpassHz = 8000.f,
                     .HighpassHz = 2500.f});
  }
  return b.Build();
}

// A wave coming: two low horn calls.
ClipPtr Horn(int rate) {
  ClipBuilder b("horn", 0.95f, rate);
  // Start and length of each call: the first ends at 0.32 s, and 0.1 s of silence separates it
  // from the longer second one.
  for (const auto& [at, length] : {std::pair{0.f, 0.32f}, std::pair{0.42f, 0.5f}}) {
    const float hz = NoteHz(-12.f);  // A3
    // No Decay, so the call is held like a blown note. The 3% glide lifts it from 220 to about 227
    // Hz, roughly half a semitone.
    b.Add(Tone{.At = at,
               .Length = length,
               .FromHz = hz,
               .ToHz = hz * 1.03f,
               .Gain = 0.6f,
               .Attack = 0.03f,
               .VibratoHz = 5.f,
               .VibratoCents = 15.f});
    b.Add(Tone{.Shape = W::Square,
               .At = at,
               .Length = length,
               .FromHz = hz,
               .ToHz = hz * 1.03f,
               .Gain = 0.25f,
               .Attack = 0.03f,
               .VibratoHz = 5.f,
               .VibratoCents = 15.f});
    // An octave below the other two. The end factor 0.515 is 0.5 times 1.03, so the octave holds
    // all through the glide; change both factors together.
    b.Add(Tone{.Shape = W::Saw,
               .At = at,
               .Length = length,
               .FromHz = hz * 0.5f,
               .ToHz = hz * 0.515f,
               .Gain = 0.2f,
               .Attack = 0.03f});
  }
  return b.Build();
}

// A wave beaten: two bell strikes.
ClipPtr Chime(int rate) {
  ClipBuilder b("chime", 1.2f, rate);
  // The second strike enters while the first still rings, and its longest partial ends at 1.15 s,
  // inside the 1.2 s clip.
  for (const auto& [at, note] : {std::pair{0.f, 15.f}, std::pair{0.15f, 22.f}}) {  // C6, G6
    const float hz = NoteHz(note);
    b.Add(Tone{.At = at, .Length = 1.0f, .FromHz = hz, .Attack = 0.002f, .Decay = 0.45f});
    b.Add(Tone{.At = at, .Length = 0.8f, .FromHz = hz * 2.f, .Gain = 0.4f, .Attack = 0.002f, .Decay = 0.3f});
    // As in a struck bell, the higher the partial, the quieter and shorter it is. Ratios 2.76 and
    // 5.4 are not whole multiples, which keeps the sound from merging into one plain pitch.
    b.Add(
        Tone{.At = at, .Length = 0.6f, .FromHz = hz * 2.76f, .Gain = 0.25f, .Attack = 0.002f, .Decay = 0.2f});
    b.Add(
        Tone{.At = at, .Length = 0.3f, .FromHz = hz * 5.4f, .Gain = 0.1f, .Attack = 0.002f, .Decay = 0.08f});
  }
  return b.Build();
}

// A chicken's end: two warbling squawks and a puff of feathers.
ClipPtr Squawk(int rate) {
  ClipBuilder b("squawk", 0.5f, rate);
  // The vibrato is deep and fast enough to be heard as a warble: 300 cents is three semitones, and
  // 25 Hz gives 4.5 swings in 0.18 s.
  b.Add(Tone{.Shape = W::Square,
             .Length = 0.18f,
             .FromHz = 720.f,
             .ToHz = 460.f,
             .Gain = 0.6f,
             .Attack = 0.004f,
             .Decay = 0.1f,
             .VibratoHz = 25.f,
             .VibratoCents = 300.f,
             .Duty = 0.3f});
  // Starts 10 ms before the first squawk ends, so there is no gap, and falls further, from 620 to
  // 300 Hz.
  b.Add(Tone{.Shape = W::Square,
             .At = 0.17f,
             .Length = 0.2f,
             .FromHz = 620.f,
             .ToHz = 300.f,
             .Gain = 0.55f,
             .Attack = 0.004f,
             .Decay = 0.1f,
             .VibratoHz = 22.f,
             .VibratoCents = 350.f,
             .Duty = 0.3f});
  b.Add(NoiseBurst{.At = 0.26f,
                   .Length = 0.22f,
                   .Gain = 0.5f,
                   .Attack = 0.02f,
                   .Decay = 0.06f,
                   .LowpassHz = 1500.f,
                   .HighpassHz = 200.f});
  return b.Build();
}

// A dice coming to rest: two hard clacks of wood on wood, the second softer.
ClipPtr Clack(int rate) {
  ClipBuilder b("clack", 0.16f, rate);
  // The gain scales both layers of a strike, so the second keeps the same mix of noise and tone:
  // 0.385 and 0.275 instead of 0.7 and 0.5.
  for (const auto& [at, gain] : {std::pair{0.f, 1.f}, std::pair{0.07f, 0.55f}}) {
    b.Add(NoiseBurst{.At = at,
                     .Length = 0.03f,
                     .Gain = 0.7f * gain,
                     .Attack = 0.0005f,
                     .Decay = 0.008f,
                     .LowpassHz = 6000.f,
                     .HighpassHz = 1200.f});
    b.Add(Tone{.Shape = W::Triangle,
               .At = at,
               .Length = 0.06f,
               .FromHz = 1350.f,
               .ToHz = 1100.f,
               .Gain = 0.5f * gain,
               .Attack = 0.0005f,
               .Decay = 0.015f});
  }
  return b.Build();
}

// The array's size is deduced, so a new recipe needs only a new entry. Each name repeats the one
// its function gives to ClipBuilder, and nothing ties the two together, so rename both at once.
constexpr std::array kRecipes{
    SynthRecipe{"blip", Blip},       SynthRecipe{"pop", Pop},           SynthRecipe{"thud", Thud},
    SynthRecipe{"merge", Merge},     SynthRecipe{"crunch", Crunch},     SynthRecipe{"fanfare", Fanfare},
    SynthRecipe{"fail", Fail},       SynthRecipe{"whoosh", Whoosh},     SynthRecipe{"rise", Rise},
    SynthRecipe{"fall", Fall},       SynthRecipe{"click", Click},       SynthRecipe{"combo", Combo},
    SynthRecipe{"coin", Coin},       SynthRecipe{"boom", Boom},         SynthRecipe{"tick", Tick},
    SynthRecipe{"sparkle", Sparkle}, SynthRecipe{"confetti", Confetti}, SynthRecipe{"horn", Horn},
    SynthRecipe{"chime", Chime},     SynthRecipe{"squawk", Squawk},     SynthRecipe{"clack", Clack},
};

}  // namespace

// The span points into a constant that lives as long as the program, so callers may keep it.
std::span<const SynthRecipe> SynthRecipes() { return kRecipes; }

}  // namespace eng
