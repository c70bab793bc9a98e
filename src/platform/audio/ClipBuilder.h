/// @file ClipBuilder: lays enveloped tones, noise and resonant pulses into a buffer to make a clip.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// How a layer's loudness moves: a short rise, then an exponential fall, then a short taper to
/// silence at the layer's end, so no layer starts or stops with a jump.
struct Envelope {
  float attack = 0.003f;   ///< seconds from silence to full
  float decay = 0.0f;      ///< time constant of the fall in seconds; 0 holds full level
  float release = 0.005f;  ///< seconds of taper at the end of the layer
};

/// A sine tone with whole-number harmonics whose pitch glides exponentially.
struct ToneLayer {
  float start = 0.0f;  ///< seconds into the clip
  float length = 0.1f;
  float startHz = 440.0f;
  float endHz = 440.0f;
  float gain = 1.0f;
  /// Gain of the fundamental, the 2nd harmonic, the 3rd, ...
  std::vector<float> harmonics = {1.0f};
  /// Depth (as a fraction of the frequency) and rate of a slow pitch wobble.
  float vibratoDepth = 0.0f;
  float vibratoHz = 0.0f;
  Envelope envelope;
};

/// White noise shaped by one-pole filters (0 Hz leaves that side open).
struct NoiseLayer {
  float start = 0.0f;
  float length = 0.1f;
  float gain = 1.0f;
  float lowPassHz = 0.0f;
  float highPassHz = 0.0f;
  std::uint32_t seed = 1;
  Envelope envelope;
};

/// One band-pass resonance a pulse train rings.
struct Resonance {
  float hz = 400.0f;
  float q = 5.0f;
  float gain = 1.0f;
};

/// A train of clicks whose rate wanders, ringing resonances: stick-slip friction, as in wood
/// under strain.
struct PulseLayer {
  float start = 0.0f;
  float length = 0.4f;
  float startRate = 30.0f;  ///< pulses per second at the start
  float endRate = 50.0f;
  float jitter = 0.2f;     ///< random spread of each gap, as a fraction
  float accent = 0.4f;     ///< random spread of each pulse's strength, as a fraction
  float lowPassHz = 0.0f;  ///< softens the clicks' edges; 0 leaves them as rung
  float gain = 1.0f;
  std::uint32_t seed = 1;
  std::vector<Resonance> resonances;
  Envelope envelope;
};

/// Builds a mono clip from layers. Build fades the whole clip in and out over a few
/// milliseconds and normalises its peak, so every made clip starts and ends at silence.
class ClipBuilder {
 public:
  static constexpr int c_SampleRate = 44100;
  static constexpr float c_Peak = 0.9f;

  explicit ClipBuilder(float seconds, int sampleRate = c_SampleRate);

  ClipBuilder& Add(const ToneLayer& tone);
  ClipBuilder& Add(const NoiseLayer& noise);
  ClipBuilder& Add(const PulseLayer& pulses);

  /// The finished clip: edges faded (2 ms in, 6 ms out), peak scaled to `peak`.
  AudioClip Build(std::string name, float peak = c_Peak) const;

  /// Gain of `envelope` at `t` seconds into a layer of `length` seconds.
  static float EnvelopeAt(const Envelope& envelope, float t, float length);

 private:
  /// Adds `layer` (samples from the layer's start) into the buffer, shaped by its envelope.
  void Mix(const std::vector<float>& layer, float start, float length, float gain,
           const Envelope& envelope);

  int m_SampleRate;
  std::vector<float> m_Buffer;
};

}  // namespace platform
