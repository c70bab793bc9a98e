/// @file The fever: the gauge's energy and states, the activator's rules and the column.
#include "powerups/PowerUpsFixture.h"

#include "crowd/goals/Goal.h"
#include "level/lifecycle/LevelManager.h"
#include "powerups/fever/FeverEffect.h"
#include "powerups/fever/OnNodeSpawnFeverGenerator.h"

#include <gtest/gtest.h>

namespace powerupstest {
namespace {

using EState = FeverController::EState;

class FeverTest : public PowerUpsFixture {
 protected:
  /// The fever's three parts on one object, with a generator giving `perNode` a placed node.
  void MakeFever(float perNode = 50.0f, FeverActivator::EActivationType type = FeverActivator::EActivationType::AUTOMATIC) {
    m_Manager = &Manager();
    platform::SceneObject* object = platform::SceneManager::CreateObject("Fever");
    object->SetActive(false);
    m_Effect = object->AddComponent<FeverEffect>();
    m_Effect->m_DelaitBetweenNode = 0.0f;
    m_Effect->m_ExplosionLayer = platform::LayerMask::Of(c_DestructibleLayer);
    m_Effect->m_StartSound.clear();
    m_Effect->m_EndSound.clear();
    m_Fever = object->AddComponent<FeverController>();
    m_Activator = object->AddComponent<FeverActivator>();
    m_Fever->m_Activator = m_Activator;
    m_Activator->m_FeverController = m_Fever;
    m_Activator->m_FeverBuildingEffect = m_Effect;
    m_Generator = std::make_shared<OnNodeSpawnFeverGenerator>();
    m_Generator->m_EnergyGeneratedPerNode = perNode;
    m_Fever->m_FeverGenerators = {m_Generator};
    object->SetActive(true);
    m_Activator->m_ActivationType = type;
    m_EndToken = m_Effect->m_OnEndFever.Subscribe([this] { ++m_Ends; });
    Steps(1);  // the controller's Start subscribes the generators
    m_Fever->OnGamePhaseChanged(GamePhase::GAME);
  }

  /// A placed node at (x, y), announced as validated.
  Ball& Validate(float x, float y, bool playerPlaced) {
    Ball& ball = Placed(*m_Manager, x, y);
    ball.RB()->SetConstraints(platform::RigidbodyConstraints2D::FREEZE_ALL);
    BallManager::OnBallValidated().Invoke(ball, playerPlaced);
    return ball;
  }

  BallManager* m_Manager = nullptr;
  FeverController* m_Fever = nullptr;
  FeverActivator* m_Activator = nullptr;
  FeverEffect* m_Effect = nullptr;
  std::shared_ptr<OnNodeSpawnFeverGenerator> m_Generator;
  platform::SignalToken m_EndToken;
  int m_Ends = 0;
};

TEST_F(FeverTest, EnergyMovesOnlyWhileGatheringAndActive) {
  MakeFever();
  struct Case {
    EState state;
    bool active;
    float after;
  };
  for (const Case& c : {Case{EState::GATHERING, true, 30.0f}, Case{EState::GATHERING, false, 10.0f},
                        Case{EState::NONE, true, 10.0f}, Case{EState::FULL, true, 10.0f},
                        Case{EState::COOLDOWN, true, 10.0f}}) {
    m_Fever->SetState(EState::GATHERING);
    m_Fever->SetActive(true);
    m_Fever->RemoveEnergy(1000.0f);
    m_Fever->AddEnergy(10.0f);
    m_Fever->SetState(c.state);
    m_Fever->SetActive(c.active);
    m_Fever->AddEnergy(25.0f);
    m_Fever->RemoveEnergy(5.0f);
    EXPECT_FLOAT_EQ(m_Fever->Energy(), c.after) << ToString(c.state) << (c.active ? " active" : " off");
  }
}

TEST_F(FeverTest, AGaugeWithinAMillionthOfItsMaximumIsFull) {
  MakeFever();
  EXPECT_TRUE(FeverController::Approximately(99.99995f, 100.0f));
  EXPECT_FALSE(FeverController::Approximately(99.99f, 100.0f));
  m_Fever->AddEnergy(99.99995f);
  EXPECT_EQ(m_Fever->State(), EState::FULL);
}

// The shop changes nothing, the level's end rests the gauge with its energy kept, and the next
// GAME gathers or is full by that energy.
TEST_F(FeverTest, PhasesRestOrResumeTheGaugeAndKeepItsEnergy) {
  MakeFever();
  m_Fever->AddEnergy(40.0f);
  m_Fever->OnGamePhaseChanged(GamePhase::SHOP);
  EXPECT_EQ(m_Fever->State(), EState::GATHERING);
  m_Fever->OnGamePhaseChanged(GamePhase::FAILURE);
  EXPECT_EQ(m_Fever->State(), EState::NONE);
  EXPECT_FLOAT_EQ(m_Fever->Energy(), 40.0f);
  m_Fever->OnGamePhaseChanged(GamePhase::GAME);
  EXPECT_EQ(m_Fever->State(), EState::GATHERING);
  m_Fever->AddEnergy(60.0f);
  m_Fever->OnGamePhaseChanged(GamePhase::MAIN_MENU);
  m_Fever->OnGamePhaseChanged(GamePhase::GAME);
  EXPECT_EQ(m_Fever->State(), EState::FULL);
}

// The activator hears a validation before the generator adds its energy: the node that fills
// the gauge does not fire, a node the game places never does, the next player-placed one does.
TEST_F(FeverTest, TheNodeAfterTheFillingOneSetsTheFeverOff) {
  MakeFever(50.0f);
  struct Step {
    bool playerPlaced;
    EState after;
  };
  float y = 0.0f;
  for (const Step& s : {Step{true, EState::GATHERING}, Step{true, EState::FULL}, Step{false, EState::FULL},
                        Step{true, EState::COOLDOWN}}) {
    Validate(0.0f, y += 1.0f, s.playerPlaced);
    EXPECT_EQ(m_Fever->State(), s.after) << "after the node at " << y;
  }
  EXPECT_TRUE(m_Effect->Running());
}

TEST_F(FeverTest, InTriggerModeOnlyTheTapArmsTheFullGauge) {
  MakeFever(100.0f, FeverActivator::EActivationType::TRIGGER);
  m_Activator->SetTrigger();
  EXPECT_FALSE(m_Activator->IsTrigger()) << "a tap on a gauge that is not full does nothing";
  Validate(0.0f, 1.0f, true);
  ASSERT_EQ(m_Fever->State(), EState::FULL);
  Validate(0.0f, 2.0f, true);
  EXPECT_EQ(m_Fever->State(), EState::FULL);
  int armed = 0;
  const platform::SignalToken token =
      FeverActivator::OnFeverTriggerChange().Subscribe([&](FeverActivator&, bool on) { armed += on ? 1 : -1; });
  m_Activator->SetTrigger();
  m_Activator->SetTrigger();
  EXPECT_EQ(armed, 1);
  Validate(0.0f, 3.0f, true);
  EXPECT_EQ(m_Fever->State(), EState::COOLDOWN);
  EXPECT_EQ(armed, 0);
}

// A goal 6.5 steps above the start: six nodes stand below it; a goal below the first step:
// nothing is built or frozen, and the end is still reported.
TEST_F(FeverTest, TheColumnStopsAtTheGoal) {
  struct Case {
    float goalSteps;
    int built;
  };
  for (const Case& c : {Case{6.5f, 6}, Case{0.5f, 0}, Case{100.0f, 10}}) {
    MakeFever();
    LevelManager* level = platform::SceneManager::CreateObject("Level")->AddComponent<LevelManager>();
    platform::SceneObject* goal = platform::SceneManager::CreateObject("Goal");
    goal->transform().SetPosition({0.0f, c.goalSteps * m_Effect->m_HeightOffsetPerNode, 0.0f});
    level->m_LevelGoal = goal->AddComponent<Goal>();
    const int before = NodeCount(*m_Manager);
    m_Effect->TriggerFever(10, {0.0f, 0.0f, 0.0f});
    RunSeconds(2.0f);
    EXPECT_EQ(m_Effect->BuiltCount(), c.built) << "goal at " << c.goalSteps;
    EXPECT_EQ(NodeCount(*m_Manager) - before, c.built);
    EXPECT_EQ(m_Ends, 1);
    platform::Engine::ResetGlobals();
    m_Ends = 0;
  }
}

// Without pauses every node comes in the frame the slow-down ends.
TEST_F(FeverTest, AZeroDelayBuildsTheWholeColumnInOneFrame) {
  MakeFever();
  m_Effect->TriggerFever(10, {0.0f, 0.0f, 0.0f});
  int frames = 0;
  while (m_Effect->BuiltCount() == 0 && frames < 200) {
    Steps(1);
    ++frames;
  }
  EXPECT_EQ(m_Effect->BuiltCount(), 10);
  EXPECT_EQ(m_Ends, 1);
}

// The start video's fever with no structure: the slow-down runs, nothing is built, it ends.
TEST_F(FeverTest, AFeverWithoutAHighestNodeBuildsNothingAndEnds) {
  MakeFever();
  m_Effect->TriggerFever(10);
  EXPECT_TRUE(m_Effect->Running());
  RunSeconds(1.0f);
  EXPECT_FALSE(m_Effect->Running());
  EXPECT_EQ(m_Effect->BuiltCount(), 0);
  EXPECT_EQ(m_Ends, 1);
}

// A failure mid-column sets the time scale 0; the slow-down must not bring it back.
TEST_F(FeverTest, APhaseOtherThanGameKillsTheSlowDown) {
  MakeFever();
  m_Effect->TriggerFever(10, {0.0f, 0.0f, 0.0f});
  Steps(3);
  m_Effect->OnPhaseStarted(GamePhase::FAILURE);
  platform::Time::timeScale = 0.0f;
  RunFrames(60);
  EXPECT_EQ(platform::Time::timeScale, 0.0f);
}

// The level went (a restart): the column stops where it is and the end is reported, so the
// gauge gathers again and nothing is built into the next level.
TEST_F(FeverTest, TheColumnStopsWhenItsLevelGoes) {
  MakeFever();
  LevelManager* level = platform::SceneManager::CreateObject("Level")->AddComponent<LevelManager>();
  m_Effect->m_DelaitBetweenNode = 0.2f;
  m_Fever->AddEnergy(100.0f);
  Validate(0.0f, 0.0f, true);
  ASSERT_EQ(m_Fever->State(), EState::COOLDOWN);
  while (m_Effect->BuiltCount() < 2) Steps(1);
  ++level->m_LevelSerial;
  Steps(1);
  const int built = m_Effect->BuiltCount();
  RunSeconds(2.0f);
  EXPECT_FALSE(m_Effect->Running());
  EXPECT_EQ(m_Effect->BuiltCount(), built);
  EXPECT_LT(built, 10);
  EXPECT_EQ(m_Ends, 1);
  EXPECT_EQ(m_Fever->State(), EState::GATHERING);
}

// A column node taken away as it is validated (a listener cancelled it) is skipped: it is not
// counted, blasts nothing, and the freeze starts from the first node that stands.
TEST_F(FeverTest, AColumnNodeThatValidationCancelsIsSkipped) {
  MakeFever();
  platform::SceneObject& crate = Crate(0.8f, 1.6f);
  const platform::Ref<platform::SceneObject> heldCrate(&crate);
  m_Effect->m_ExplosionRadius = 0.5f;
  bool cancelled = false;
  const platform::SignalToken token = BallManager::OnBallValidated().Subscribe([&](Ball& ball, bool) {
    if (cancelled) return;
    cancelled = true;
    m_Manager->CancelBall(ball.m_Index, false);
  });
  m_Effect->TriggerFever(3, {0.0f, 0.0f, 0.0f});
  RunSeconds(1.0f);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(m_Effect->BuiltCount(), 2);
  EXPECT_TRUE(heldCrate) << "the cancelled first node's blast would have taken the crate beside it";
  EXPECT_EQ(m_Ends, 1);
}

// A generator asset outlives scenes: a second controller's InitEvents must not leave the first
// subscription behind (one placed node, one share of energy).
TEST_F(FeverTest, AGeneratorInitialisedTwiceSubscribesOnce) {
  MakeFever(10.0f);
  m_Generator->InitEvents(*m_Fever);
  Validate(0.0f, 1.0f, true);
  EXPECT_FLOAT_EQ(m_Fever->Energy(), 10.0f);
  m_Generator->RemoveEvents();
  Validate(0.0f, 2.0f, true);
  EXPECT_FLOAT_EQ(m_Fever->Energy(), 10.0f);
}

}  // namespace
}  // namespace powerupstest
