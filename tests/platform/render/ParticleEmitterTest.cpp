/// @file Particle emitters: rate and bursts over cycles, lifetimes, repeatable runs, spaces,
/// limits.
#include "platform/render/components/ParticleEmitter.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

#include "platform/render/RenderSceneFixture.h"

#include <glm/geometric.hpp>

#include <vector>

namespace platform {
namespace {

// Steps particle emitters by hand and checks how many particles live, where they are and how they
// are drawn. Most tests call Simulate with chosen steps and so do not depend on the clock; the
// test of Update sets the global Time and resets it afterwards. AddEmitter gives particles a
// lifetime of 100 seconds, so unless a test shortens it, the count equals what was emitted. The
// drawing tests render through the fixture's stage and read the four corners of the first
// particle.
class ParticleEmitterTest : public RenderSceneFixture {
 protected:
  /// An emitter that never lets a particle die during the test unless told.
  ParticleEmitter* AddEmitter(float rate, std::vector<ParticleBurst> bursts = {}) {
    SceneObject* object = CreateObject("sparks");
    ParticleEmitter* emitter = object->AddComponent<ParticleEmitter>();
    emitter->m_RateOverTime = rate;
    emitter->m_Bursts = std::move(bursts);
    emitter->m_StartLifetimeMin = emitter->m_StartLifetimeMax = 100.0f;
    return emitter;
  }
  static void Run(ParticleEmitter& emitter, float seconds, float step = 0.125f) {
    // The steps used here, 1/8 and 1/64, are exact in binary, so t adds up without rounding and
    // one second is exactly 8 or 64 steps. A step such as 0.1 could run one time too many.
    for (float t = 0.0f; t < seconds; t += step) emitter.Simulate(step);
  }
};

TEST_F(ParticleEmitterTest, RateAndBurstsEmitTheirCountsOverCycles) {
  struct Case {
    float rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    float duration;
    float seconds;
    int expected;
    const char* why;
  };
  // Some counts worked out: rate 3 gives 0.375 a step, so fractions must carry over to reach 3. In
  // 2.5 seconds of one-second cycles the burst fires at 0, 1 and 2, 3 × 7 = 21. The last case
  // gives 4 × 2 + 10 = 18, since its single cycle ends after 2 of the 5 seconds.
  const std::vector<Case> cases = {
      {10.0f, {}, true, 5.0f, 1.0f, 10, "ten a second for a second"},
      {3.0f, {}, true, 5.0f, 1.0f, 3, "a rate below the frame rate still adds up"},
      {0.0f, {{0.0f, 7}}, true, 1.0f, 0.5f, 7, "a burst at 0 fires on the first step"},
      {0.0f, {{0.0f, 7}}, true, 1.0f, 2.5f, 21, "and again at the start of every cycle"},
      {0.0f, {{0.25f, 5}, {0.75f, 2}}, true, 1.0f, 0.5f, 5, "a later burst waits for its time"},
      {0.0f, {{0.25f, 5}, {0.75f, 2}}, false, 1.0f, 3.0f, 7, "no second cycle without looping"},
      {4.0f, {{0.5f, 10}}, false, 2.0f, 5.0f, 18, "rate stops with the cycle's end"},
  };
  for (const Case& c : cases) {
    ParticleEmitter* emitter = AddEmitter(c.rate, c.bursts);
    emitter->m_Looping = c.looping;
    emitter->m_Duration = c.duration;
    emitter->Play();
    Run(*emitter, c.seconds);
    EXPECT_EQ(emitter->particleCount(), c.expected) << c.why;
    // Both cases without looping run past their duration, 3 seconds against 1 and 5 against 2, so
    // by now they must have stopped by themselves.
    EXPECT_EQ(emitter->isPlaying(), c.looping) << c.why;
  }
}

TEST_F(ParticleEmitterTest, LifetimeKillsParticles) {
  ParticleEmitter* emitter = AddEmitter(0.0f);
  emitter->m_StartLifetimeMin = emitter->m_StartLifetimeMax = 0.5f;
  emitter->Emit(4);
  Run(*emitter, 0.375f);
  EXPECT_EQ(emitter->particleCount(), 4) << "younger than their lifetime";
  EXPECT_FLOAT_EQ(emitter->particles().front().age, 0.375f);
  emitter->Simulate(0.125f);
  EXPECT_EQ(emitter->particleCount(), 0) << "gone at exactly their lifetime";

  emitter->m_StartLifetimeMin = 0.25f;
  emitter->m_StartLifetimeMax = 1.0f;
  emitter->Emit(200);
  emitter->Simulate(0.5f);
  EXPECT_GT(emitter->particleCount(), 0);
  EXPECT_LT(emitter->particleCount(), 200) << "lifetimes spread between min and max";
  // 0.5 lies within the range 0.25 to 1, so some of the 200 die and some remain. The comparison is
  // strict because a particle whose age equals its lifetime is already gone.
  for (const Particle& p : emitter->particles()) EXPECT_GT(p.lifetime, 0.5f);
}

TEST_F(ParticleEmitterTest, SameSeedSameEffectAndTheGlobalGeneratorIsUntouched) {
  auto runOnce = [this](int seed) {
    ParticleEmitter* emitter = AddEmitter(30.0f, {{0.0f, 20}});
    emitter->m_Shape = EmissionShapeType::CIRCLE;
    emitter->m_Radius = 1.0f;
    emitter->m_StartSpeedMin = 1.0f;
    emitter->m_StartSpeedMax = 3.0f;
    emitter->m_GravityModifier = 1.0f;
    emitter->m_RandomSeed = seed;
    // The seed is set after the component was added, so the generator is restarted from it before
    // anything is emitted.
    emitter->ResetRandom();
    emitter->Play();
    Run(*emitter, 1.0f, 1.0f / 64.0f);
    std::vector<glm::vec3> positions;
    for (const Particle& p : emitter->particles()) positions.push_back(p.position);
    return positions;
  };
  Random::InitState(42);
  const Random::State before = Random::GetState();
  const std::vector<glm::vec3> first = runOnce(7);
  EXPECT_EQ(Random::GetState(), before) << "effects never draw from the level generator";
  // 30 from the rate over one second plus the burst of 20.
  EXPECT_EQ(first.size(), 50u);
  EXPECT_EQ(runOnce(7), first) << "the same seed repeats every particle exactly";
  EXPECT_NE(runOnce(8), first) << "another seed, another effect";
}

TEST_F(ParticleEmitterTest, MovesInItsSpaceUnderGravity) {
  struct Case {
    ParticleSpace space;
    float expectedX;
    const char* why;
  };
  for (const Case& c : std::vector<Case>{{ParticleSpace::LOCAL, 10.0f, "follows the emitter"},
                                         {ParticleSpace::WORLD, 0.0f, "stays where emitted"}}) {
    ParticleEmitter* emitter = AddEmitter(0.0f);
    emitter->m_Shape = EmissionShapeType::BOX_EDGE;
    // An edge of length 0 emits from a single point, so any shift in x comes from the simulation
    // space alone.
    emitter->m_EdgeLength = 0.0f;
    emitter->m_StartSpeedMin = emitter->m_StartSpeedMax = 2.0f;
    emitter->m_GravityModifier = 1.0f;
    emitter->m_SimulationSpace = c.space;
    emitter->Emit(1);
    emitter->Simulate(0.5f);
    // Semi-implicit Euler over one step: v = 2 - 9.81 × 0.5, y = v × 0.5.
    EXPECT_NEAR(emitter->particles().front().position.y, (2.0f - 9.81f * 0.5f) * 0.5f, 1e-5f);
    // The emitter moves only after the particle exists: a local particle is carried along to x =
    // 10, a world one stays at 0.
    emitter->gameObject().transform().SetPosition({10, 0, 0});
    AddCamera({5, 0})->m_OrthographicSize = 20.0f;  // sees both places
    m_Stage.Render();
    const glm::vec4 box = Bounds(0, 4);
    // Half of min x plus max x is the centre of the particle's square, so its size does not
    // matter.
    EXPECT_NEAR(0.5f * (box.x + box.z), c.expectedX, 1e-4f) << c.why;
    // Empties the scene so that the next case's particle again supplies vertices 0 to 3.
    SceneManager::Reset();
  }
}

TEST_F(ParticleEmitterTest, SizeAndColourChangeOverLife) {
  AddCamera();
  ParticleEmitter* emitter = AddEmitter(0.0f);
  emitter->m_StartSpeedMin = emitter->m_StartSpeedMax = 0.0f;
  emitter->m_StartSizeMin = emitter->m_StartSizeMax = 2.0f;
  emitter->m_StartLifetimeMin = emitter->m_StartLifetimeMax = 1.0f;
  // Falls from 1 at birth to 0 at death, so at age 0.25 of 1 it gives 0.75, and 2 × 0.75 = 1.5.
  emitter->m_SizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
  emitter->m_ColorOverLifetime = {{0.0f, Color(1, 1, 1, 1)}, {1.0f, Color(1, 1, 1, 0)}};
  emitter->m_StartColor = Color(1, 0, 0, 1);
  emitter->Emit(1);
  emitter->Simulate(0.25f);
  m_Stage.Render();
  const glm::vec4 box = Bounds(0, 4);
  EXPECT_NEAR(box.z - box.x, 1.5f, 1e-4f) << "a quarter through life: three quarters the size";
  // The start colour is multiplied by the colour over life: red × white with alpha 0.75.
  EXPECT_EQ(m_Device.LastDrawList().vertices[0].color, PackPremultiplied({1, 0, 0, 0.75f}));
}

TEST_F(ParticleEmitterTest, StopClearAndTheParticleLimit) {
  ParticleEmitter* emitter = AddEmitter(100.0f);
  emitter->m_MaxParticles = 30;
  emitter->Play();
  // Without the limit this second would leave 100 particles.
  Run(*emitter, 1.0f);
  EXPECT_EQ(emitter->particleCount(), 30) << "never more than the limit";
  emitter->Stop();
  // Removes the 30 living particles, whose long lifetimes would otherwise hide whether Stop
  // worked.
  emitter->Clear();
  Run(*emitter, 1.0f);
  EXPECT_EQ(emitter->particleCount(), 0) << "stopped: nothing new";
  emitter->Emit(5);
  EXPECT_EQ(emitter->particleCount(), 5) << "Emit works while stopped";
}

TEST_F(ParticleEmitterTest, PlaysOnAwakeInGameOrUnscaledTime) {
  ParticleEmitter* emitter = AddEmitter(10.0f);
  EXPECT_TRUE(emitter->isPlaying()) << "plays on awake by default";
  Time::deltaTime = 0.0f;
  Time::unscaledDeltaTime = 1.0f;
  emitter->Update();
  EXPECT_EQ(emitter->particleCount(), 0) << "game time stood still (paused)";
  emitter->m_UseUnscaledTime = true;
  // 10 a second × 1 unscaled second = 10, while deltaTime is still 0.
  emitter->Update();
  EXPECT_EQ(emitter->particleCount(), 10) << "unscaled time goes on";
  Time::Reset();
}

TEST_F(ParticleEmitterTest, BadSettingsAreReportedAndMadeSafe) {
  ParticleEmitter* emitter = AddEmitter(10.0f);
  LogCapture log;
  emitter->m_Duration = 0.0f;
  // Two half steps make up the one second, 10 × 1 = 10, and give the warning a second chance to
  // repeat.
  emitter->Simulate(0.5f);
  emitter->Simulate(0.5f);
  EXPECT_EQ(emitter->particleCount(), 10) << "a zero cycle plays as one second";
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1) << "reported once";
  emitter->m_MaxParticles = -5;
  emitter->OnValidate();
  EXPECT_EQ(emitter->m_MaxParticles, 0);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "m_MaxParticles -5 is outside"));
  emitter->Simulate(std::numeric_limits<float>::quiet_NaN());
  // NaN added to the clock would stay there, and it equals nothing, so reading 0 shows that the
  // step was left out.
  EXPECT_FLOAT_EQ(emitter->time(), 0.0f) << "a NaN step is ignored";
}

}  // namespace
}  // namespace platform
