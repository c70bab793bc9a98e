/// @file Particle emission, simulation and drawing.
#include "platform/render/components/ParticleEmitter.h"

#include "platform/log/Log.h"
#include "platform/render/components/RenderFields.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Simulates particles on the CPU and draws each as a tinted square. Update passes the frame time
// to Simulate, which first moves and expires the live particles and then walks through the
// emission cycle, emitting what the rate and bursts owe. Submit only reads the particles and
// rebuilds the vertex and index lists from them. Emission works without Play through Emit, but
// ageing depends on Simulate being called.
REGISTER_COMPONENT(ParticleEmitter);

namespace {

constexpr float c_StandardGravity = 9.81f;
constexpr int c_ParticleLimit = 100000;
/// Shorter cycles would make a frame loop over many of them.
constexpr float c_ShortestCycle = 0.01f;

}  // namespace

void ParticleBurst::DescribeFields(FieldList& fields) {
  fields.Add("time", time);
  fields.Add("count", count);
}

void ParticleEmitter::DescribeFields(FieldList& fields) {
  Renderer::DescribeFields(fields);
  fields.Add("m_PlayOnAwake", m_PlayOnAwake);
  fields.Add("m_Looping", m_Looping);
  fields.Add("m_Duration", m_Duration);
  fields.Add("m_RateOverTime", m_RateOverTime);
  fields.Add("m_Bursts", m_Bursts);
  fields.Add("m_StartLifetimeMin", m_StartLifetimeMin);
  fields.Add("m_StartLifetimeMax", m_StartLifetimeMax);
  fields.Add("m_StartSpeedMin", m_StartSpeedMin);
  fields.Add("m_StartSpeedMax", m_StartSpeedMax);
  fields.Add("m_StartSizeMin", m_StartSizeMin);
  fields.Add("m_StartSizeMax", m_StartSizeMax);
  fields.Add("m_StartColor", m_StartColor);
  fields.Add("m_SizeOverLifetime", m_SizeOverLifetime);
  fields.Add("m_ColorOverLifetime", m_ColorOverLifetime);
  fields.Add("m_GravityModifier", m_GravityModifier);
  fields.Add("m_Shape", m_Shape);
  fields.Add("m_Radius", m_Radius);
  fields.Add("m_ConeAngle", m_ConeAngle);
  fields.Add("m_EdgeLength", m_EdgeLength);
  fields.Add("m_SimulationSpace", m_SimulationSpace);
  fields.Add("m_UseUnscaledTime", m_UseUnscaledTime);
  fields.Add("m_MaxParticles", m_MaxParticles);
  fields.Add("m_RandomSeed", m_RandomSeed);
  fields.Add("m_Texture", m_Texture);
  fields.Add("m_Blend", m_Blend);
}

void ParticleEmitter::Awake() {
  // Seeding comes before Play and happens here only, so a later Play continues the random sequence
  // unless ResetRandom is called.
  ResetRandom();
  if (m_PlayOnAwake) Play();
}

void ParticleEmitter::Update() {
  Simulate(m_UseUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleEmitter::OnValidate() {
  if (m_MaxParticles < 0 || m_MaxParticles > c_ParticleLimit) {
    Log::Warning("{} [ParticleEmitter]: m_MaxParticles {} is outside 0..{}; clamped",
                 gameObject().GetName(), m_MaxParticles, c_ParticleLimit);
    m_MaxParticles = std::clamp(m_MaxParticles, 0, c_ParticleLimit);
  }
  // Lets a duration that is still bad after an edit be reported once more.
  m_ReportedDuration = false;
}

void ParticleEmitter::Play() {
  m_Playing = true;
  m_CycleTime = 0.0f;
  // Dropping the owed fraction makes a restart independent of where the previous run stopped.
  m_RateDebt = 0.0f;
}

void ParticleEmitter::Stop() {
  m_Playing = false;
}

void ParticleEmitter::Clear() {
  m_Particles.clear();
}

float ParticleEmitter::CycleLength() const {
  if (m_Duration >= c_ShortestCycle && std::isfinite(m_Duration)) return m_Duration;
  if (!m_ReportedDuration) {
    Log::Warning("{} [ParticleEmitter]: m_Duration {} is too short; using 1 s",
                 gameObject().GetName(), m_Duration);
    m_ReportedDuration = true;
  }
  return 1.0f;
}

void ParticleEmitter::Simulate(float deltaTime) {
  // Written as a negation so that NaN is refused along with zero and negative steps; a bad step
  // would otherwise spread into every position.
  if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
  // Runs before emission, so particles born in this step start at age zero and do not move until
  // the next one.
  Advance(deltaTime);
  const float cycle = CycleLength();
  float remaining = deltaTime;
  // Splits the step at cycle ends. With a 5 s cycle at 4.5 s and a step of 1 s, it emits for 4.5
  // to 5, wraps to 0, then emits for 0 to 0.5.
  while (m_Playing && remaining > 0.0f) {
    const bool reachesEnd = remaining >= cycle - m_CycleTime;
    const float step = reachesEnd ? cycle - m_CycleTime : remaining;
    EmitDue(m_CycleTime, m_CycleTime + step);
    remaining -= step;
    // Assigning the exact cycle length avoids rounding error, and a one-shot emitter then reports
    // its full duration as its time.
    m_CycleTime = reachesEnd ? cycle : m_CycleTime + step;
    if (!reachesEnd) break;
    if (m_Looping) {
      m_CycleTime = 0.0f;
    } else {
      m_Playing = false;
    }
  }
}

void ParticleEmitter::Advance(float deltaTime) {
  glm::vec3 gravity(0.0f, -c_StandardGravity * m_GravityModifier, 0.0f);
  // Particles in local space need gravity in that space too, so that it still pulls down in the
  // world when the emitter is rotated.
  if (m_SimulationSpace == ParticleSpace::LOCAL)
    gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : m_Particles) {
    p.age += deltaTime;
    // Velocity changes before position, so the new speed already counts: with modifier 1 and a
    // step of 0.1 s, a resting particle reaches -0.981 and moves -0.0981.
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
  }
  // The survivors keep their order, which is what keeps the drawing oldest first.
  std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::EmitDue(float from, float to) {
  // Carries fractions between steps so that low rates still emit: 10 per second over 0.25 s owes
  // 2.5, emits 2 and keeps 0.5, and the next such step emits 3.
  m_RateDebt += std::max(m_RateOverTime, 0.0f) * (to - from);
  const int due = static_cast<int>(std::floor(m_RateDebt));
  m_RateDebt -= static_cast<float>(due);
  Emit(due);
  for (const ParticleBurst& burst : m_Bursts) {
    // The start is included and the end is not, so a burst on a step boundary fires once. A burst
    // at 0 fires as each cycle begins; one at exactly the cycle length never does.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

void ParticleEmitter::Emit(int count) {
  // Particles beyond the limit are dropped, not queued. A negative count, or a limit lowered below
  // the live number, makes the loop run zero times.
  const int room = std::clamp(m_MaxParticles, 0, c_ParticleLimit) - particleCount();
  for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleEmitter::EmitOne() {
  EmissionShape shape;
  shape.type = m_Shape;
  shape.radius = m_Radius;
  shape.coneAngle = m_ConeAngle;
  shape.edgeLength = m_EdgeLength;
  // The order of random draws (shape, lifetime, speed, size) is part of the effect: changing it
  // gives a different picture for the same seed.
  const EmissionStart start = SampleEmission(shape, m_Random);
  Particle p;
  p.lifetime = m_Random.Range(m_StartLifetimeMin, m_StartLifetimeMax);
  const float speed = m_Random.Range(m_StartSpeedMin, m_StartSpeedMax);
  p.startSize = m_Random.Range(m_StartSizeMin, m_StartSizeMax);
  p.position = glm::vec3(start.position, 0.0f);
  p.velocity = glm::vec3(start.direction * speed, 0.0f);
  // World particles take the emitter's transform once, at birth; local ones get it at drawing time
  // in Submit.
  if (m_SimulationSpace == ParticleSpace::WORLD) {
    p.position = transform().TransformPoint(p.position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  m_Particles.push_back(p);
}

void ParticleEmitter::Submit(RenderContext& context) {
  if (m_Particles.empty()) return;
  const glm::mat4 toWorld = m_SimulationSpace == ParticleSpace::LOCAL
                                ? transform().localToWorldMatrix()
                                : glm::mat4(1.0f);
  const ColorGradient colors(m_ColorOverLifetime);
  const bool sized = !m_SizeOverLifetime.keys().empty();
  m_Vertices.clear();
  m_Indices.clear();
  for (const Particle& p : m_Particles) {
    // A lifetime of zero or less counts as fully aged, which avoids dividing by zero for a
    // particle drawn before the next Advance removes it.
    const float life = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    const float half = 0.5f * p.startSize * (sized ? m_SizeOverLifetime.Evaluate(life) : 1.0f);
    const Color c = m_StartColor * colors.Evaluate(life);
    const uint32_t color = PackPremultiplied({c.r, c.g, c.b, c.a});
    // Only the centre is transformed. The corners are offset afterwards along world x and y, so
    // the emitter's rotation and scale do not turn or resize the squares.
    const glm::vec3 centre(toWorld * glm::vec4(p.position, 1.0f));
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    m_Vertices.push_back({centre + glm::vec3(-half, -half, 0.0f), {0.0f, 0.0f}, color});
    m_Vertices.push_back({centre + glm::vec3(half, -half, 0.0f), {1.0f, 0.0f}, color});
    m_Vertices.push_back({centre + glm::vec3(half, half, 0.0f), {1.0f, 1.0f}, color});
    m_Vertices.push_back({centre + glm::vec3(-half, half, 0.0f), {0.0f, 1.0f}, color});
    // Two triangles share the diagonal from corner 0 to corner 2; base shifts the indices past the
    // earlier squares.
    m_Indices.insert(m_Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  DrawState state;
  state.texture = context.textures.Get(m_Texture).handle;
  state.blend = m_Blend;
  ApplyMaterial(context, state);
  // The whole effect sorts as one item at the emitter's position, even when world particles have
  // drifted far from it.
  context.batch.AddTriangles(context.KeyFor(*this, transform().position()), state, m_Vertices,
                             m_Indices);
}

}  // namespace platform
