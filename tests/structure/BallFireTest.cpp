#include "StructureFixture.h"

#include "platform/render/components/ParticleEmitter.h"

namespace structuretest {
namespace {

constexpr float c_Duration = 1.0f;

/// A row of four linked nodes A-B-C-D, each newer one joined to the one before, in zero gravity
/// so nothing moves.
class BallFireTest : public StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    m_World->SetGravity({0.0f, 0.0f});
    BuildRow();
  }

  /// A fresh scene holding the row.
  void BuildRow() {
    platform::Engine::ResetGlobals();
    m_Row.clear();
    m_Manager = &Manager();
    for (int i = 0; i < 4; ++i) {
      Ball& ball = Placed(*m_Manager, 2.0f * static_cast<float>(i), 0.0f);
      ball.gameObject().SetName(std::string(1, static_cast<char>('A' + i)));
      m_Row.push_back(&ball);
      if (i > 0) Join(ball, *m_Row[i - 1]);
    }
  }

  /// Which of A..D still exist, e.g. "-BCD".
  std::string Alive() const {
    std::string alive;
    for (int i = 0; i < 4; ++i) {
      alive += m_Manager->m_Balls[static_cast<std::size_t>(i)] ? static_cast<char>('A' + i) : '-';
    }
    return alive;
  }
  /// Which of A..D are on fire.
  std::string Burning() const {
    std::string burning;
    for (int i = 0; i < 4; ++i) {
      const Ball* ball = m_Manager->m_Balls[static_cast<std::size_t>(i)].Get();
      burning += ball != nullptr && ball->m_IsOnFire ? static_cast<char>('A' + i) : '-';
    }
    return burning;
  }
  static bool Flaming(const Link& link) { return link.m_FireParticles->gameObject().activeSelf(); }

  BallManager* m_Manager = nullptr;
  std::vector<Ball*> m_Row;
};

TEST_F(BallFireTest, FireJumpsAsManyNodesAsItsSpreadCount) {
  // Each jump happens half a duration after its node caught, so 1.05 s after A caught, A has
  // burnt away, B caught at 0.5 s and (with one more jump to go) lit C at 1.0 s.
  struct SpreadCase {
    int spread;
    std::string burningAfterOneBurn;
  };
  const std::vector<SpreadCase> cases = {
      {0, "----"},
      {1, "-B--"},
      {2, "-BC-"},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE("spread " + std::to_string(c.spread));
    BuildRow();
    m_Row[0]->SetOnFire(c_Duration, c.spread);
    RunSeconds(0.3f);
    EXPECT_TRUE(Flaming(*m_Row[0]->m_Links[0])) << "the node's links catch at a quarter";
    EXPECT_FALSE(Flaming(*m_Row[1]->m_Links[1])) << "B's link to C is not A's";
    RunSeconds(0.75f);
    EXPECT_EQ(Alive(), "-BCD") << "A burns away after its whole duration";
    EXPECT_EQ(Burning(), c.burningAfterOneBurn);
  }
}

TEST_F(BallFireTest, SpreadTwoReachesTwoLinksAwayAndBurnsThemAllInTurn) {
  m_Row[0]->SetOnFire(c_Duration, 2);
  RunSeconds(3.0f);
  EXPECT_EQ(Alive(), "---D");
  EXPECT_FALSE(m_Row[3]->m_IsOnFire);
  EXPECT_TRUE(m_Row[3]->m_Links.empty() || !m_Row[3]->m_Links[0])
      << "D's link to the burnt C is gone";
}

TEST_F(BallFireTest, AFrozenNodeKeepsItsLinksAndSurvivesAndNeverCatchesAgain) {
  Ball& a = *m_Row[0];
  a.Freeze(true, true);
  a.SetOnFire(c_Duration, 0);
  RunSeconds(1.1f);
  EXPECT_EQ(Alive(), "ABCD");
  EXPECT_EQ(a.m_Links.size(), 1u);
  EXPECT_TRUE(a.m_Links[0]);
  EXPECT_FALSE(a.m_FireParticles->gameObject().activeSelf()) << "its flames go out";
  EXPECT_TRUE(Flaming(*a.m_Links[0])) << "its links are set on fire again";
  EXPECT_TRUE(a.m_IsOnFire);

  a.Freeze(false, true);
  a.SetOnFire(c_Duration, 0);  // ignored: it has burnt once
  RunSeconds(1.1f);
  EXPECT_EQ(Alive(), "ABCD");
}

TEST_F(BallFireTest, ANodeOnFireIgnoresMoreFire) {
  Ball& b = *m_Row[1];
  b.SetOnFire(c_Duration, 0);
  RunSeconds(0.5f);
  b.SetOnFire(c_Duration * 10.0f, 3);  // would spread and last longer
  RunSeconds(0.55f);
  EXPECT_EQ(Alive(), "A-CD") << "the first fire ran its course";
  EXPECT_EQ(Burning(), "----") << "nor did it spread";
}

TEST_F(BallFireTest, BurningAwayTellsListenersAndEmptiesTheSlot) {
  Ball& c = *m_Row[2];
  std::vector<std::string> burnt;
  platform::SignalToken token =
      c.m_OnBurnt.Subscribe([&](Ball& ball) { burnt.push_back(ball.gameObject().GetName()); });
  c.SetOnFire(c_Duration, 0);
  RunSeconds(1.05f);
  EXPECT_EQ(burnt, std::vector<std::string>{"C"});
  EXPECT_EQ(m_Manager->GetBall(2), nullptr);
  EXPECT_EQ(Alive(), "AB-D");
  Steps(1);
  EXPECT_TRUE(m_Row[1]->m_PathfindingData->m_ConnectedNodes.size() == 1u)
      << "B keeps only its edge to A";
}

}  // namespace
}  // namespace structuretest
