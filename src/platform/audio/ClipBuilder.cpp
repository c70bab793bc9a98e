/// @file Sound layers and the finishing pass that makes a click-free, normalised clip.
#include "platform/audio/ClipBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Synthesises mono clips by adding layers into one buffer of fixed length. Each Add renders its
// layer into a temporary vector, and Mix shapes that with the layer's envelope and sums it in at
// its start time. Layers may overlap and sum beyond 1, because Build brings the peak down at the
// end. Noise comes from seeded sources, so the same layers give the same clip each time.
constexpr float c_TwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float c_FadeIn = 0.002f;
constexpr float c_FadeOut = 0.006f;

/// Small deterministic noise source; each layer owns one so layers never disturb each other
/// or the game's random generator.
class NoiseSource {
 public:
  // The xorshift steps in Next turn a zero state into zero forever, so seed 0 is swapped for a
  // fixed non-zero value.
  explicit NoiseSource(std::uint32_t seed) : m_State(seed != 0 ? seed : 0x9E3779B9u) {}
  /// Uniform in [-1, 1).
  float Next() {
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    // The top 24 bits fit a float exactly. They span 0 to 16777215, so dividing by 2^23 and
    // subtracting 1 stays just below 1.
    return static_cast<float>(m_State >> 8) / 8388608.0f - 1.0f;
  }

 private:
  std::uint32_t m_State;
};

std::size_t Frames(float seconds, int sampleRate) {
  // Fractions of a frame are dropped, and negative times count as 0.
  return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
}

/// Raised-cosine ramp from 0 at x = 0 to 1 at x = 1.
float SmoothRamp(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
}

/// One-pole low pass: coefficient for cutoff `hz`.
float OnePole(float hz, int sampleRate) {
  // At 44100 Hz a cutoff of 1000 Hz gives about 0.133, the share of the remaining distance the
  // filter covers per sample.
  return 1.0f - std::exp(-c_TwoPi * hz / static_cast<float>(sampleRate));
}

void LowPass(std::vector<float>& samples, float hz, int sampleRate) {
  const float a = OnePole(hz, sampleRate);
  float y = 0.0f;
  for (float& x : samples) x = y += a * (x - y);
}

void HighPass(std::vector<float>& samples, float hz, int sampleRate) {
  const float a = OnePole(hz, sampleRate);
  float low = 0.0f;
  for (float& x : samples) {
    low += a * (x - low);
    // What the low pass follows is taken away, which leaves the part above the cutoff.
    x -= low;
  }
}

/// Band pass (constant 0 dB peak), one biquad.
std::vector<float> BandPass(const std::vector<float>& input, const Resonance& resonance,
                            int sampleRate) {
  const float w0 = c_TwoPi * resonance.hz / static_cast<float>(sampleRate);
  // The floor on q prevents a division by zero.
  const float alpha = std::sin(w0) / (2.0f * std::max(resonance.q, 0.1f));
  const float a0 = 1.0f + alpha;
  const float b0 = alpha / a0;
  const float a1 = -2.0f * std::cos(w0) / a0;
  const float a2 = (1.0f - alpha) / a0;
  std::vector<float> out(input.size());
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  for (std::size_t i = 0; i < input.size(); ++i) {
    // y[n] = b0·(x[n] − x[n−2]) − a1·y[n−1] − a2·y[n−2]
    const float y = b0 * (input[i] - x2) - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = input[i];
    y2 = y1;
    y1 = y;
    // Gain is applied to the output only; y1 and y2 keep the unscaled value, so it does not feed
    // back into the filter.
    out[i] = y * resonance.gain;
  }
  return out;
}

}  // namespace

// m_SampleRate is declared before m_Buffer, so the buffer is sized with the rate already raised to
// at least 1.
ClipBuilder::ClipBuilder(float seconds, int sampleRate)
    : m_SampleRate(std::max(sampleRate, 1)), m_Buffer(Frames(seconds, m_SampleRate), 0.0f) {}

// Multiplies attack, decay and release together, so they may overlap in a short layer. The decay
// runs from the end of the attack and leaves about 37% after one time constant. With a 0.1 s layer
// and a release of 0.005 s, the taper at 0.0975 s is SmoothRamp(0.5), or one half.
float ClipBuilder::EnvelopeAt(const Envelope& envelope, float t, float length) {
  if (t < 0.0f || t > length) return 0.0f;
  float gain = envelope.attack > 0.0f ? SmoothRamp(t / envelope.attack) : 1.0f;
  if (envelope.decay > 0.0f && t > envelope.attack) {
    gain *= std::exp(-(t - envelope.attack) / envelope.decay);
  }
  if (envelope.release > 0.0f) gain *= SmoothRamp((length - t) / envelope.release);
  return gain;
}

void ClipBuilder::Mix(const std::vector<float>& layer, float start, float length, float gain,
                      const Envelope& envelope) {
  const std::size_t offset = Frames(start, m_SampleRate);
  const float dt = 1.0f / static_cast<float>(m_SampleRate);
  // The part of a layer that runs past the end of the buffer is cut off; the buffer never grows.
  for (std::size_t i = 0; i < layer.size() && offset + i < m_Buffer.size(); ++i) {
    m_Buffer[offset + i] +=
        gain * EnvelopeAt(envelope, static_cast<float>(i) * dt, length) * layer[i];
  }
}

ClipBuilder& ClipBuilder::Add(const ToneLayer& tone) {
  // The glide divides by startHz and raises a ratio to a power, so both ends must be above zero.
  // Otherwise the layer is left out.
  if (!(tone.startHz > 0.0f) || !(tone.endHz > 0.0f)) return *this;
  const std::size_t frames = Frames(tone.length, m_SampleRate);
  const float rate = static_cast<float>(m_SampleRate);
  const float nyquist = 0.5f * rate;
  std::vector<float> layer(frames, 0.0f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / rate;
    const float glide = tone.length > 0.0f ? t / tone.length : 0.0f;
    // Equal times give equal musical intervals: from 440 to 880 Hz, the halfway point is about 622
    // Hz, not 660.
    float hz = tone.startHz * std::pow(tone.endHz / tone.startHz, glide);
    hz *= 1.0f + tone.vibratoDepth * std::sin(c_TwoPi * tone.vibratoHz * t);
    float value = 0.0f;
    for (std::size_t h = 0; h < tone.harmonics.size(); ++h) {
      const auto multiple = static_cast<float>(h + 1);
      // Harmonics at or above half the sample rate would fold back as false lower tones. At 44100
      // Hz a 5000 Hz tone keeps its first four and drops the fifth, at 25000 Hz.
      if (hz * multiple >= nyquist) break;
      value += tone.harmonics[h] * std::sin(phase * multiple);
    }
    layer[i] = value;
    // Phase is summed step by step, so a changing pitch causes no jump in the wave. Wrapping at a
    // full turn keeps the float precise and does not disturb the harmonics, which are whole
    // multiples.
    phase = std::fmod(phase + c_TwoPi * hz / rate, c_TwoPi);
  }
  Mix(layer, tone.start, tone.length, tone.gain, tone.envelope);
  return *this;
}

ClipBuilder& ClipBuilder::Add(const NoiseLayer& noise) {
  NoiseSource source(noise.seed);
  std::vector<float> layer(Frames(noise.length, m_SampleRate));
  for (float& sample : layer) sample = source.Next();
  if (noise.lowPassHz > 0.0f) LowPass(layer, noise.lowPassHz, m_SampleRate);
  if (noise.highPassHz > 0.0f) HighPass(layer, noise.highPassHz, m_SampleRate);
  Mix(layer, noise.start, noise.length, noise.gain, noise.envelope);
  return *this;
}

ClipBuilder& ClipBuilder::Add(const PulseLayer& pulses) {
  NoiseSource source(pulses.seed);
  const float rate = static_cast<float>(m_SampleRate);
  std::vector<float> clicks(Frames(pulses.length, m_SampleRate), 0.0f);
  float t = 0.0f;
  while (t < pulses.length) {
    const std::size_t i = Frames(t, m_SampleRate);
    if (i >= clicks.size()) break;
    // The random factor lies in [0, 2), so an accent of 0.4 gives strengths from 1 down to just
    // above 0.6. This draw comes before the one for the gap; swapping them would change the sound
    // a seed makes.
    clicks[i] = 1.0f - pulses.accent * 0.5f * (1.0f + source.Next());
    const float progress = t / pulses.length;
    const float pulseRate = pulses.startRate + (pulses.endRate - pulses.startRate) * progress;
    const float gap = 1.0f / std::max(pulseRate, 1.0f);
    // At 30 pulses per second and a jitter of 0.2, gaps range from about 27 to 40 ms. The minimum
    // of one sample keeps a large jitter from stopping the loop or sending it backwards.
    t += std::max(gap * (1.0f + pulses.jitter * source.Next()), 1.0f / rate);
  }
  std::vector<float> layer(clicks.size(), 0.0f);
  for (const Resonance& resonance : pulses.resonances) {
    // Each resonance filters the same clicks and the results are summed, so a layer without
    // resonances is silent.
    const std::vector<float> rung = BandPass(clicks, resonance, m_SampleRate);
    for (std::size_t i = 0; i < layer.size(); ++i) layer[i] += rung[i];
  }
  if (pulses.lowPassHz > 0.0f) LowPass(layer, pulses.lowPassHz, m_SampleRate);
  Mix(layer, pulses.start, pulses.length, pulses.gain, pulses.envelope);
  return *this;
}

AudioClip ClipBuilder::Build(std::string name, float peak) const {
  // Works on a copy, so the builder can take more layers and build again.
  std::vector<float> samples = m_Buffer;
  const float length = static_cast<float>(samples.size()) / static_cast<float>(m_SampleRate);
  const Envelope edges{c_FadeIn, 0.0f, c_FadeOut};
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(m_SampleRate);
    samples[i] *= EnvelopeAt(edges, t, length);
  }
  // Measured after the fades, so a loud edge that was faded away does not hold the rest of the
  // clip down.
  float loudest = 0.0f;
  for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
  // A silent buffer is left alone, as scaling it would divide by zero. Otherwise a loudest sample
  // of 1.8 with a peak of 0.9 gives a scale of 0.5.
  if (loudest > 0.0f) {
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& sample : samples) sample *= scale;
  }
  return AudioClip(std::move(name), m_SampleRate, 1, std::move(samples));
}

}  // namespace platform
