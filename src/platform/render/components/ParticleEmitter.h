/// @file The particle emitter: simple CPU particles drawn as tinted pictures.
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/geometry/ColorGradient.h"
#include "platform/render/particles/EmissionShape.h"
#include "platform/render/particles/ParticleRandom.h"

#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

namespace platform {

class FieldList;

/// LOCAL particles move with the emitter; WORLD ones stay where they were emitted.
enum class ParticleSpace { LOCAL, WORLD };

template <>
struct EnumNames<ParticleSpace> {
  static constexpr std::pair<ParticleSpace, const char*> c_Values[] = {
      {ParticleSpace::LOCAL, "Local"}, {ParticleSpace::WORLD, "World"}};
};

/// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
  void DescribeFields(FieldList& fields);
  friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
};

/// One live particle; its position and velocity are in the simulation space.
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 1.0f;
};

/// Sparks, dust and confetti. While playing, each cycle of m_Duration seconds emits
/// m_RateOverTime particles per second and every burst once; Emit(n) adds particles at any time.
/// Particles fly at their start speed, fall by m_GravityModifier times standard gravity, and
/// change size and colour over their life. Simulated in game time (or unscaled time), with random
/// numbers of the emitter's own, seeded by m_RandomSeed, so the same seed gives the same effect.
/// Drawn oldest first, so new particles are on top.
class ParticleEmitter : public Renderer {
 public:
  void Awake() override;
  void Update() override;
  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;
  void Submit(RenderContext& context) override;

  /// Starts (or restarts) the cycle; live particles stay.
  void Play();
  /// Stops emitting; live particles live out their lifetime.
  void Stop();
  /// Removes every live particle (emission goes on if playing).
  void Clear();
  /// Emits `count` particles now (up to m_MaxParticles), playing or not.
  void Emit(int count);
  /// Advances the emitter by `deltaTime` seconds: ages and moves particles, drops the dead, then
  /// emits what the rate and bursts call for. Update calls it each frame.
  void Simulate(float deltaTime);

  bool isPlaying() const { return m_Playing; }
  /// Seconds into the current cycle.
  float time() const { return m_CycleTime; }
  int particleCount() const { return static_cast<int>(m_Particles.size()); }
  const std::vector<Particle>& particles() const { return m_Particles; }
  /// Back to the first random number of m_RandomSeed.
  void ResetRandom() { m_Random.Seed(static_cast<std::uint32_t>(m_RandomSeed)); }

  bool m_PlayOnAwake = true;
  bool m_Looping = true;
  /// Seconds per cycle.
  float m_Duration = 5.0f;
  /// Particles per second while playing.
  float m_RateOverTime = 10.0f;
  std::vector<ParticleBurst> m_Bursts;
  /// Each particle lives, starts at a speed and a size picked evenly between min and max.
  float m_StartLifetimeMin = 1.0f;
  float m_StartLifetimeMax = 1.0f;
  float m_StartSpeedMin = 2.0f;
  float m_StartSpeedMax = 2.0f;
  float m_StartSizeMin = 0.2f;
  float m_StartSizeMax = 0.2f;
  Color m_StartColor = Color::White();
  /// Size multiplier over life (0..1); empty means 1.
  AnimationCurve m_SizeOverLifetime;
  /// Colour (times m_StartColor) over life; empty means white.
  std::vector<GradientKey> m_ColorOverLifetime;
  /// Times standard gravity (9.81 m/s² down, the physics world's default).
  float m_GravityModifier = 0.0f;
  EmissionShapeType m_Shape = EmissionShapeType::CONE;
  float m_Radius = 0.0f;
  float m_ConeAngle = 25.0f;
  float m_EdgeLength = 1.0f;
  ParticleSpace m_SimulationSpace = ParticleSpace::LOCAL;
  bool m_UseUnscaledTime = false;
  int m_MaxParticles = 1000;
  int m_RandomSeed = 1;
  /// Picture name in the texture library.
  std::string m_Texture = "disc";
  BlendMode m_Blend = BlendMode::ALPHA;

 private:
  void Advance(float deltaTime);
  void EmitDue(float from, float to);
  void EmitOne();
  float CycleLength() const;

  std::vector<Particle> m_Particles;
  ParticleRandom m_Random;
  bool m_Playing = false;
  float m_CycleTime = 0.0f;
  /// Fraction of a particle the rate has owed since the last whole one.
  float m_RateDebt = 0.0f;
  mutable bool m_ReportedDuration = false;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
};

}  // namespace platform
