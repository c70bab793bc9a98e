/// @file The recipes of the game's sound effects.
#include "platform/audio/ClipSynth.h"

#include "platform/audio/ClipBuilder.h"
#include "platform/audio/ClipLibrary.h"

#include <memory>

namespace platform {

namespace {

// Equal-tempered notes used by the tunes.
constexpr float c_C5 = 523.25f;
constexpr float c_E5 = 659.26f;
constexpr float c_G5 = 783.99f;
constexpr float c_B5 = 987.77f;
constexpr float c_C6 = 1046.50f;
constexpr float c_E6 = 1318.51f;

/// A mellow brass-like note for the fanfare.
ToneLayer FanfareNote(float start, float length, float hz, float gain) {
  ToneLayer note;
  note.start = start;
  note.length = length;
  // Equal start and end frequencies keep the note at one pitch; the effects below that slide set
  // the two apart.
  note.startHz = note.endHz = hz;
  note.gain = gain;
  note.harmonics = {1.0f, 0.45f, 0.25f, 0.12f};
  note.envelope = {0.012f, 0.0f, 0.04f};
  return note;
}

}  // namespace

// One tone falls from 640 to 290 Hz, a little over an octave. It lasts 0.11 s inside a 0.12 s
// clip, so the layer is over before the clip ends.
AudioClip ClipSynth::Pop() {
  ToneLayer body;
  body.length = 0.11f;
  body.startHz = 640.0f;
  body.endHz = 290.0f;
  body.harmonics = {1.0f, 0.12f};
  body.envelope = {0.003f, 0.035f, 0.02f};
  return ClipBuilder(0.12f).Add(body).Build("pop");
}

// Three layers make one hit: filtered noise for the crack, a high falling ping and a lower body.
// None sets a start, so they begin together, and the longest (0.1 s) fits the 0.11 s clip.
AudioClip ClipSynth::Snap() {
  NoiseLayer crack;
  crack.length = 0.07f;
  crack.highPassHz = 1800.0f;
  crack.lowPassHz = 8000.0f;
  // Each noise or pulse layer in these recipes has its own fixed seed, and no two use the same
  // number. Keep that when adding a layer.
  crack.seed = 11;
  crack.envelope = {0.0008f, 0.012f, 0.01f};
  ToneLayer ping;
  ping.length = 0.06f;
  ping.startHz = 2400.0f;
  ping.endHz = 1700.0f;
  ping.gain = 0.35f;
  ping.envelope = {0.0008f, 0.01f, 0.01f};
  ToneLayer body;
  body.length = 0.1f;
  body.startHz = 320.0f;
  body.endHz = 180.0f;
  body.gain = 0.45f;
  body.envelope = {0.001f, 0.025f, 0.02f};
  return ClipBuilder(0.11f).Add(crack).Add(ping).Add(body).Build("snap");
}

AudioClip ClipSynth::Creak() {
  PulseLayer friction;
  friction.length = 0.55f;
  // Slipping about a hundred times a second gives the groan its low, uneven pitch.
  friction.startRate = 85.0f;
  // The slip rate climbs from 85 to 130 a second over the clip, so the groan tightens towards its
  // end.
  friction.endRate = 130.0f;
  friction.jitter = 0.3f;
  friction.accent = 0.5f;
  friction.lowPassHz = 2200.0f;
  friction.seed = 5;
  // Body resonances of a wooden beam.
  friction.resonances = {{420.0f, 9.0f, 1.0f}, {980.0f, 12.0f, 0.5f}, {1650.0f, 14.0f, 0.2f}};
  friction.envelope = {0.14f, 0.35f, 0.08f};
  return ClipBuilder(0.56f).Add(friction).Build("creak");
}

AudioClip ClipSynth::Break() {
  NoiseLayer crack;
  crack.length = 0.09f;
  crack.highPassHz = 1200.0f;
  crack.lowPassHz = 8000.0f;
  crack.seed = 21;
  crack.envelope = {0.001f, 0.02f, 0.02f};
  NoiseLayer crumble;
  // The crumble comes in just behind the crack and runs to 0.42 s, which the 0.44 s clip still
  // holds.
  crumble.start = 0.02f;
  crumble.length = 0.4f;
  crumble.lowPassHz = 1800.0f;
  crumble.gain = 0.6f;
  crumble.seed = 22;
  crumble.envelope = {0.01f, 0.11f, 0.08f};
  ToneLayer thump;
  thump.length = 0.3f;
  thump.startHz = 150.0f;
  thump.endHz = 55.0f;
  thump.gain = 0.9f;
  thump.harmonics = {1.0f, 0.25f};
  thump.envelope = {0.003f, 0.09f, 0.05f};
  // The builder is a named variable here because the loop below goes on adding layers before
  // Build.
  ClipBuilder builder(0.44f);
  builder.Add(crack).Add(crumble).Add(thump);
  // A few late splinters.
  for (int i = 0; i < 3; ++i) {
    NoiseLayer splinter;
    // Starts are 0.07, 0.13 and 0.19 s; the last splinter ends at 0.22 s, while the crumble is
    // still sounding.
    splinter.start = 0.07f + 0.06f * static_cast<float>(i);
    splinter.length = 0.03f;
    splinter.highPassHz = 2500.0f;
    // Gains step down 0.45, 0.35, 0.25. The formula stays positive only up to i = 4, so a longer
    // loop needs a smaller step.
    splinter.gain = 0.45f - 0.1f * static_cast<float>(i);
    splinter.seed = 30u + static_cast<std::uint32_t>(i);
    splinter.envelope = {0.0008f, 0.006f, 0.008f};
    builder.Add(splinter);
  }
  return builder.Build("break");
}

AudioClip ClipSynth::Coin() {
  // The second and fourth entries are zero, so only the odd harmonics add to the fundamental.
  const std::vector<float> bright = {1.0f, 0.0f, 0.18f, 0.0f, 0.06f};
  ToneLayer first;
  first.length = 0.075f;
  first.startHz = first.endHz = c_B5;
  first.harmonics = bright;
  first.gain = 0.8f;
  first.envelope = {0.002f, 0.0f, 0.01f};
  // The copy carries the harmonics over, so both blips share one timbre; the fields that differ
  // are all set again below.
  ToneLayer second = first;
  // Starts 5 ms before the first blip ends at 0.075 s, so no gap opens between them. It ends at
  // 0.37 s in a 0.38 s clip.
  second.start = 0.07f;
  second.length = 0.3f;
  second.startHz = second.endHz = c_E6;
  second.gain = 1.0f;
  second.envelope = {0.002f, 0.11f, 0.05f};
  return ClipBuilder(0.38f).Add(first).Add(second).Build("coin");
}

AudioClip ClipSynth::Chime() {
  // Partial ratios of a struck bar; the high ones fade first.
  struct Partial {
    float ratio, gain, decay;
  };
  const Partial partials[] = {{1.0f, 1.0f, 0.45f}, {2.76f, 0.35f, 0.22f}, {5.40f, 0.15f, 0.1f}};
  ClipBuilder builder(0.9f);
  for (const Partial& partial : partials) {
    ToneLayer tone;
    // Each partial spans the whole clip; how soon it fades is left to its decay value.
    tone.length = 0.9f;
    // Gives about 1319, 3639 and 7120 Hz. The ratios are not whole numbers, so each partial needs
    // its own layer instead of a harmonics entry.
    tone.startHz = tone.endHz = c_E6 * partial.ratio;
    tone.gain = partial.gain;
    tone.envelope = {0.002f, partial.decay, 0.1f};
    builder.Add(tone);
  }
  return builder.Build("chime");
}

AudioClip ClipSynth::Win() {
  // Shorter than the 0.14 s notes, so neighbours overlap by 0.03 s. Notes start at 0, 0.11 and
  // 0.22 s, and the chord runs from 0.33 to 0.93 s, inside the 0.95 s clip. A larger step needs a
  // longer clip.
  constexpr float c_Step = 0.11f;
  ClipBuilder builder(0.95f);
  builder.Add(FanfareNote(0.0f * c_Step, 0.14f, c_C5, 0.8f))
      .Add(FanfareNote(1.0f * c_Step, 0.14f, c_E5, 0.8f))
      .Add(FanfareNote(2.0f * c_Step, 0.14f, c_G5, 0.8f));
  // The held final chord, with a gentle vibrato on the top note.
  ToneLayer top = FanfareNote(3.0f * c_Step, 0.6f, c_C6, 0.9f);
  top.vibratoDepth = 0.004f;
  top.vibratoHz = 5.5f;
  top.envelope = {0.012f, 0.45f, 0.12f};
  ToneLayer middle = FanfareNote(3.0f * c_Step, 0.6f, c_G5, 0.45f);
  // Copied after top's envelope has been replaced, so the three chord notes swell and fade
  // together.
  middle.envelope = top.envelope;
  ToneLayer low = FanfareNote(3.0f * c_Step, 0.6f, c_E5, 0.35f);
  low.envelope = top.envelope;
  return builder.Add(top).Add(middle).Add(low).Build("win");
}

// A tone sinking from 120 to 42 Hz carries the sound; a short burst of low-passed noise adds
// weight to its first 0.12 s.
AudioClip ClipSynth::Fail() {
  ToneLayer thud;
  thud.length = 0.45f;
  thud.startHz = 120.0f;
  thud.endHz = 42.0f;
  thud.harmonics = {1.0f, 0.3f, 0.08f};
  thud.envelope = {0.004f, 0.14f, 0.08f};
  NoiseLayer weight;
  weight.length = 0.12f;
  weight.lowPassHz = 380.0f;
  weight.gain = 0.5f;
  weight.seed = 41;
  weight.envelope = {0.002f, 0.035f, 0.03f};
  return ClipBuilder(0.46f).Add(thud).Add(weight).Build("fail");
}

AudioClip ClipSynth::Click() {
  ToneLayer tick;
  tick.length = 0.035f;
  tick.startHz = 1700.0f;
  tick.endHz = 1250.0f;
  tick.envelope = {0.0008f, 0.007f, 0.008f};
  NoiseLayer edge;
  edge.length = 0.012f;
  edge.highPassHz = 3500.0f;
  edge.gain = 0.25f;
  edge.seed = 51;
  edge.envelope = {0.0005f, 0.003f, 0.004f};
  return ClipBuilder(0.04f).Add(tick).Add(edge).Build("click");
}

// Built once, on the first call, and kept for the rest of the run, so the reference stays valid.
// The views point at string literals. An effect added to AddStandardClips needs its name here too.
const std::vector<std::string_view>& ClipSynth::StandardNames() {
  static const std::vector<std::string_view> s_Names = {"pop",   "snap", "creak", "break", "coin",
                                                        "chime", "win",  "fail",  "click"};
  return s_Names;
}

void ClipSynth::AddStandardClips(ClipLibrary& library) {
  using Maker = AudioClip (*)();
  const Maker makers[] = {&Pop, &Snap, &Creak, &Break, &Coin, &Chime, &Win, &Fail, &Click};
  for (Maker make : makers) {
    AudioClip clip = make();
    // Copied before the clip is moved from on the next line; reading the name after that move
    // could give an empty string.
    std::string name = clip.name();
    library.Add(std::move(name), std::make_shared<const AudioClip>(std::move(clip)));
  }
}

}  // namespace platform
