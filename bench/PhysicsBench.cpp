/// @file Physics step cost: node towers through the wrapper against the same towers on raw
/// Box2D, a tower frozen below its top, and queries against a tower.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/colliders/ShapeFrame.h"
#include "platform/physics/joints/FixedJoint2D.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include "StepSamples.h"
#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using platform::Physics2D;
using platform::RigidBody2D;
using platform::SceneObject;

constexpr float c_Dt = 0.02f;
constexpr float c_Spacing = 1.0f;  // between neighbouring nodes
constexpr float c_Radius = 0.25f;
constexpr int c_MaxLinks = 5;  // a node takes at most this many default links
constexpr float c_LinkReach = 1.05f * c_Spacing;
constexpr float c_RigidReach = 2.1f * c_Spacing;  // rigid links also weld nodes this close
constexpr float c_SpringHertz = 15.0f;            // stiff enough for a 2000-node tower to stand
constexpr float c_SpringDamping = 0.5f;
constexpr float c_BreakForce = 1.0e6f;  // never reached; the check itself is measured
constexpr int c_WarmSteps = 20;

// --- The tower, planned once and built twice ----------------------------------------------------

/// One joint: on node `own`, to the earlier node `connected`; `weld` for the extra welds of
/// rigid towers. Listed node by node, each node's links before its welds (the order both
/// builders make them in).
struct TowerJoint {
  int own;
  int connected;
  bool weld;
};

struct TowerPlan {
  std::vector<b2Vec2> nodes;
  std::vector<TowerJoint> joints;
  int links = 0;
  int welds = 0;
};

/// Nodes on a triangular lattice `columns` wide, resting on the ground at y = 0. Links go first
/// to the two nodes below (the tower's support), then sideways, while both ends have fewer than
/// c_MaxLinks; rigid towers also weld every node to the earlier nodes within c_RigidReach.
TowerPlan PlanTower(int count, bool rigid, int columns) {
  TowerPlan plan;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int column = i % columns;
    plan.nodes.push_back(
        {(static_cast<float>(column) + 0.5f * static_cast<float>(row % 2)) * c_Spacing,
         c_Radius + static_cast<float>(row) * 0.8660254f * c_Spacing});
  }
  std::vector<int> degree(plan.nodes.size(), 0);
  std::vector<std::vector<int>> linked(plan.nodes.size());
  auto near = [&](int i, int j) { return (plan.nodes[i] - plan.nodes[j]).Length() <= c_LinkReach; };
  auto link = [&](int i, int j) {
    if (degree[i] >= c_MaxLinks || degree[j] >= c_MaxLinks) return;
    linked[i].push_back(j);
    ++degree[i];
    ++degree[j];
  };
  for (int i = columns; i < count; ++i) {  // support: the (up to two) neighbours below
    for (int j = i - columns - 1; j <= i - columns + 1; ++j) {
      if (j >= 0 && j / columns == i / columns - 1 && near(i, j)) link(i, j);
    }
  }
  for (int i = 1; i < count; ++i) {  // then sideways
    if ((i - 1) / columns == i / columns) link(i, i - 1);
  }
  for (int i = 0; i < count; ++i) {
    std::sort(linked[i].begin(), linked[i].end());
    for (int j : linked[i]) plan.joints.push_back({i, j, false});
    plan.links += static_cast<int>(linked[i].size());
    if (!rigid) continue;
    for (int j = std::max(0, i - 3 * columns); j < i; ++j) {
      const float d = (plan.nodes[i] - plan.nodes[j]).Length();
      if (d > c_LinkReach && d <= c_RigidReach) {
        plan.joints.push_back({i, j, true});
        ++plan.welds;
      }
    }
  }
  return plan;
}

/// About square: as many columns as rows.
int SquareColumns(int count) {
  return std::max(4, static_cast<int>(std::lround(std::sqrt(static_cast<double>(count)))));
}

std::uint64_t Mix(std::uint64_t hash, float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  for (int byte = 0; byte < 4; ++byte) {
    hash ^= (bits >> (8 * byte)) & 0xFFu;
    hash *= 1099511628211ull;
  }
  return hash;
}

/// The same tower made directly with Box2D, in the wrapper's order and with its numbers.
class RawTower {
 public:
  RawTower(const TowerPlan& plan, bool rigid, int frozenBelow) {
    m_World = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    const b2BodyDef groundDef;
    m_World->CreateBody(&groundDef);  // the wrapper's world ground, for joints to the world
    b2BodyDef floorDef;
    floorDef.position.Set(0.0f, -0.5f);
    b2Body* floor = m_World->CreateBody(&floorDef);
    b2PolygonShape box;  // BoxCollider2D's corners, in its order
    const glm::vec2 corners[4] = {{-60.0f, -0.5f}, {60.0f, -0.5f}, {60.0f, 0.5f}, {-60.0f, 0.5f}};
    platform::MakeConvexPolygon(corners, box);
    b2FixtureDef boxDef;
    boxDef.shape = &box;
    boxDef.friction = 0.4f;
    boxDef.density = 1.0f;
    floor->CreateFixture(&boxDef);
    for (std::size_t i = 0; i < plan.nodes.size(); ++i)
      AddNode(plan.nodes[i], static_cast<int>(i) < frozenBelow);
    for (const TowerJoint& joint : plan.joints)
      AddLink(joint.own, joint.connected, rigid || joint.weld);
  }

  void Step() { m_World->Step(c_Dt, 8, 3); }
  b2World& world() { return *m_World; }
  /// The nodes' bodies (the world ground and the floor left out) and the joints.
  std::size_t NodeCount() const { return static_cast<std::size_t>(m_World->GetBodyCount()) - 2; }
  std::size_t JointCount() const { return static_cast<std::size_t>(m_World->GetJointCount()); }

  std::uint64_t Hash() const {
    std::uint64_t hash = 14695981039346656037ull;
    for (const b2Body* body : m_Nodes) {
      hash = Mix(hash, body->GetPosition().x);
      hash = Mix(hash, body->GetPosition().y);
      hash = Mix(hash, body->GetAngle());
      hash = Mix(hash, body->GetLinearVelocity().x);
      hash = Mix(hash, body->GetLinearVelocity().y);
      hash = Mix(hash, body->GetAngularVelocity());
    }
    return hash;
  }

 private:
  void AddNode(b2Vec2 at, bool frozen) {
    b2BodyDef def;
    def.type = frozen ? b2_staticBody : b2_dynamicBody;
    def.position = at;
    def.allowSleep = false;
    def.angularDamping = 0.05f;
    b2Body* body = m_World->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = c_Radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 0.4f;
    fixture.density = 1.0f;
    body->CreateFixture(&fixture);
    if (!frozen) {
      // An explicit mass of 1 spread as the shape spreads it, as RigidBody2D does.
      b2MassData computed;
      body->GetMassData(&computed);
      const float central = computed.I - computed.mass * b2Dot(computed.center, computed.center);
      b2MassData wanted;
      wanted.mass = 1.0f;
      wanted.center = computed.center;
      wanted.I = central * (1.0f / computed.mass) + b2Dot(computed.center, computed.center);
      body->SetMassData(&wanted);
    }
    m_Nodes.push_back(body);
  }

  void AddLink(int own, int connected, bool rigid) {
    b2Body* a = m_Nodes[static_cast<std::size_t>(connected)];
    b2Body* b = m_Nodes[static_cast<std::size_t>(own)];
    if (rigid) {
      b2WeldJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = a->GetLocalPoint(b->GetWorldPoint(b2Vec2(0.0f, 0.0f)));
      def.localAnchorB.SetZero();
      def.referenceAngle = b->GetAngle() - a->GetAngle();
      m_World->CreateJoint(&def);
      return;
    }
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.length = std::max((b->GetPosition() - a->GetPosition()).Length(), b2_linearSlop);
    def.minLength = 0.0f;
    def.maxLength = b2_maxFloat;
    b2LinearStiffness(def.stiffness, def.damping, c_SpringHertz, c_SpringDamping, a, b);
    m_World->CreateJoint(&def);
  }

  std::unique_ptr<b2World> m_World;
  std::vector<b2Body*> m_Nodes;
};

/// The tower made of scene objects and physics components, stepped by Physics2D.
class WrapperTower {
 public:
  WrapperTower(const TowerPlan& plan, bool rigid, int frozenBelow) {
    m_World = std::make_unique<Physics2D>();
    SceneObject& floor = *platform::SceneManager::CreateObject("Floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<platform::BoxCollider2D>()->SetSize({120.0f, 1.0f});
    for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
      m_Objects.push_back(MakeNode(plan.nodes[i], static_cast<int>(i) < frozenBelow));
    }
    for (const TowerJoint& joint : plan.joints)
      AddLink(joint.own, joint.connected, rigid || joint.weld);
    for (SceneObject* node : m_Objects) node->SetActive(true);  // Awake and enable in order
  }
  /// Every tower's objects leave here (their worlds are all still alive).
  ~WrapperTower() {
    platform::Engine::ResetGlobals();
    m_World.reset();
  }

  void Step() {
    platform::SceneManager::RunFixedUpdate();
    m_World->FixedStep(c_Dt);
  }
  Physics2D& world() { return *m_World; }
  /// The nodes' bodies (the floor has none) and the joints Box2D holds.
  std::size_t NodeCount() const { return m_World->bodyCount(); }
  std::size_t JointCount() { return static_cast<std::size_t>(m_World->box2d().GetJointCount()); }

 private:
  static SceneObject* MakeNode(b2Vec2 at, bool frozen) {
    SceneObject* node = platform::SceneManager::CreateObject("Node");
    node->SetActive(false);  // configured first, then enabled, as a template copy would be
    node->transform().SetPosition({at.x, at.y, 0.0f});
    RigidBody2D* body = node->AddComponent<RigidBody2D>();
    body->SetSleepMode(platform::RigidbodySleepMode2D::NEVER_SLEEP);
    if (frozen) body->SetConstraints(platform::RigidbodyConstraints2D::FREEZE_ALL);
    node->AddComponent<platform::CircleCollider2D>()->SetRadius(c_Radius);
    return node;
  }

  void AddLink(int own, int connected, bool rigid) {
    SceneObject& node = *m_Objects[static_cast<std::size_t>(own)];
    RigidBody2D* other =
        m_Objects[static_cast<std::size_t>(connected)]->GetComponent<RigidBody2D>();
    if (rigid) {
      platform::FixedJoint2D* weld = node.AddComponent<platform::FixedJoint2D>();
      weld->SetConnectedBody(other);
      weld->SetBreakForce(c_BreakForce);
      return;
    }
    platform::SpringJoint2D* spring = node.AddComponent<platform::SpringJoint2D>();
    spring->SetConnectedBody(other);
    spring->SetFrequency(c_SpringHertz);
    spring->SetDampingRatio(c_SpringDamping);
    spring->SetBreakForce(c_BreakForce);
  }

  std::unique_ptr<Physics2D> m_World;
  std::vector<SceneObject*> m_Objects;
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

/// Fails unless `tower` holds the bodies of `plan`, and its joints too when `withJoints` (joints
/// between two frozen bodies are not in Box2D).
template <class Tower>
bool RequireBuilt(benchmark::State& state, const char* which, Tower& tower, const TowerPlan& plan,
                  bool withJoints) {
  const std::size_t nodes = tower.NodeCount();
  const std::size_t joints = tower.JointCount();
  return bench::Require(
      state, nodes == plan.nodes.size() && (!withJoints || joints == plan.joints.size()),
      fmt::format("the {} tower holds {} bodies and {} joints; {} and {} were planned", which, nodes,
                  joints, plan.nodes.size(), plan.joints.size()));
}

// --- Towers: wrapper against raw -----------------------------------------------------------------

/// Steps both towers in turn, a block each per iteration; the reported time is the wrapper's step,
/// the counters give both (median milliseconds per step) and their ratio (target: at most 1.15).
void RunPair(benchmark::State& state, bool rigid) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  const int count = static_cast<int>(state.range(0));
  const TowerPlan plan = PlanTower(count, rigid, SquareColumns(count));
  RawTower raw(plan, rigid, 0);
  WrapperTower wrapper(plan, rigid, 0);
  for (int i = 0; i < c_WarmSteps; ++i) {
    raw.Step();
    wrapper.Step();
  }
  const bool same = raw.Hash() == wrapper.world().StateHash();
  if (!RequireBuilt(state, "raw", raw, plan, true) || !RequireBuilt(state, "wrapper", wrapper, plan, true))
    return;
  StepSamples wrapperSteps;
  StepSamples rawSteps;
  for (auto _ : state) {
    rawSteps.Block(raw);
    state.SetIterationTime(wrapperSteps.Block(wrapper));
  }
  const double wrapperMs = wrapperSteps.MedianMs();
  const double rawMs = rawSteps.MedianMs();
  state.counters["wrapper_ms"] = wrapperMs;
  state.counters["raw_ms"] = rawMs;
  state.counters["ratio"] = wrapperMs / rawMs;
  state.counters["joints"] = static_cast<double>(plan.joints.size());
  state.counters["same_state_as_raw"] = same ? 1.0 : 0.0;
}

void BM_SpringTower(benchmark::State& state) {
  RunPair(state, false);
}
BENCHMARK(BM_SpringTower)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.02);

void BM_RigidTower(benchmark::State& state) {
  RunPair(state, true);
}
BENCHMARK(BM_RigidTower)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.02);

// --- A tower frozen below its top ----------------------------------------------------------------

/// 2000 nodes with all but the top 200 frozen, against 200 live nodes alone and 2000 live,
/// all through the wrapper (and the frozen tower on raw Box2D for reference). Targets: frozen at
/// most 1.3 x the 200 alone, and at least 8 x cheaper than 2000 live.
void BM_FrozenTower(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  constexpr int c_Count = 2000;
  constexpr int c_Live = 200;
  // The 200 alone stand as the live top does: a few rows of the tall tower's width.
  const int columns = SquareColumns(c_Count);
  const TowerPlan tall = PlanTower(c_Count, false, columns);
  const TowerPlan small = PlanTower(c_Live, false, columns);
  RawTower rawFrozen(tall, false, c_Count - c_Live);
  StepSamples frozenSteps;
  StepSamples aloneSteps;
  StepSamples rawFrozenSteps;
  StepSamples liveSteps;
  {
    WrapperTower frozen(tall, false, c_Count - c_Live);
    WrapperTower alone(small, false, 0);
    if (!RequireBuilt(state, "frozen", frozen, tall, false) || !RequireBuilt(state, "200-node", alone, small, true) ||
        !RequireBuilt(state, "raw frozen", rawFrozen, tall, true)) {
      return;
    }
    for (int i = 0; i < c_WarmSteps; ++i) {
      frozen.Step();
      alone.Step();
      rawFrozen.Step();
    }
    for (auto _ : state) {
      state.SetIterationTime(frozenSteps.Block(frozen));
      aloneSteps.Block(alone);
      rawFrozenSteps.Block(rawFrozen);
    }
  }
  {
    // All live, measured apart (fewer steps: it is the slow one).
    WrapperTower live(tall, false, 0);
    if (!RequireBuilt(state, "2000-node", live, tall, true)) return;
    for (int i = 0; i < c_WarmSteps; ++i) live.Step();
    for (int i = 0; i < 2; ++i) liveSteps.Block(live);
  }
  const double frozenMs = frozenSteps.MedianMs();
  const double aloneMs = aloneSteps.MedianMs();
  const double liveMs = liveSteps.MedianMs();
  state.counters["frozen_ms"] = frozenMs;
  state.counters["live200_ms"] = aloneMs;
  state.counters["live2000_ms"] = liveMs;
  state.counters["raw_frozen_ms"] = rawFrozenSteps.MedianMs();
  state.counters["x_live200"] = frozenMs / aloneMs;
  state.counters["cheaper_than_live2000"] = liveMs / frozenMs;
}
BENCHMARK(BM_FrozenTower)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.02);

/// 20 kinematic trigger bars turning inside a fully frozen 400-node tower: the world's own
/// overlap pass finds their pairs (Box2D pairs nothing there). Reported: the step with and
/// without the sweepers, and the difference per step.
void BM_SensorsOverFrozenTower(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  const int columns = SquareColumns(400);
  const TowerPlan plan = PlanTower(400, false, columns);
  StepSamples bare;
  StepSamples swept;
  {
    WrapperTower tower(plan, false, 400);
    if (!RequireBuilt(state, "frozen", tower, plan, false)) return;
    for (int i = 0; i < c_WarmSteps; ++i) tower.Step();
    for (int i = 0; i < 4; ++i) bare.Block(tower);
    for (int i = 0; i < 20; ++i) {
      SceneObject& sweeper = *platform::SceneManager::CreateObject("Sweeper");
      sweeper.transform().SetPosition(
          {2.0f + static_cast<float>(i % 4) * 4.5f, 2.0f + static_cast<float>(i / 4) * 3.5f, 0.0f});
      RigidBody2D* body = sweeper.AddComponent<RigidBody2D>();
      body->SetBodyType(platform::RigidbodyType2D::KINEMATIC);
      body->SetAngularVelocity(90.0f);
      platform::BoxCollider2D* box = sweeper.AddComponent<platform::BoxCollider2D>();
      box->SetSize({3.0f, 0.3f});
      box->SetTrigger(true);
    }
    for (int i = 0; i < c_WarmSteps; ++i) tower.Step();
    if (!bench::Require(state, tower.NodeCount() == plan.nodes.size() + 20,
                        fmt::format("{} bodies with the sweepers, {} expected", tower.NodeCount(),
                                    plan.nodes.size() + 20))) {
      return;
    }
    for (auto _ : state) state.SetIterationTime(swept.Block(tower));
  }
  const double bareMs = bare.MedianMs();
  const double sweptMs = swept.MedianMs();
  state.counters["bare_ms"] = bareMs;
  state.counters["with_sensors_ms"] = sweptMs;
  state.counters["pass_us"] = 1000.0 * (sweptMs - bareMs);
}
BENCHMARK(BM_SensorsOverFrozenTower)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.02);

// --- Queries against a tower ---------------------------------------------------------------------

/// Query points spread over the tower's box by a small fixed generator.
std::vector<glm::vec2> QueryPoints(int count, float width, float height) {
  std::vector<glm::vec2> points;
  std::uint32_t state = 12345u;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  for (int i = 0; i < count; ++i) points.push_back({next() * width, next() * height});
  return points;
}

constexpr int c_Queries = 10000;

/// First fixture overlapping a disc, straight from Box2D: the reference for OverlapCircle.
class RawOverlap : public b2QueryCallback {
 public:
  RawOverlap(const b2World& world, glm::vec2 center, float radius) {
    m_Probe.m_p = {center.x, center.y};
    m_Probe.m_radius = radius;
    m_Pose.SetIdentity();
    b2AABB box;
    m_Probe.ComputeAABB(&box, m_Pose, 0);
    world.QueryAABB(this, box);
  }
  bool ReportFixture(b2Fixture* fixture) override {
    if (!b2TestOverlap(&m_Probe, 0, fixture->GetShape(), 0, m_Pose,
                       fixture->GetBody()->GetTransform())) {
      return true;
    }
    found = fixture;
    return false;
  }
  b2Fixture* found = nullptr;

 private:
  b2CircleShape m_Probe;
  b2Transform m_Pose;
};

/// The earliest-made fixture overlapping a disc, straight from Box2D: the job OverlapCircle does
/// (its answer may not depend on where Box2D's tree keeps the shapes, so every candidate is
/// seen; the first-hit reference above stops at whichever overlap the tree gives first). The
/// order is read where the wrapper keeps it, in the fixture's filter.
class RawEarliestOverlap : public b2QueryCallback {
 public:
  RawEarliestOverlap(const b2World& world, glm::vec2 center, float radius) {
    m_Probe.m_p = {center.x, center.y};
    m_Probe.m_radius = radius;
    m_Pose.SetIdentity();
    b2AABB box;
    m_Probe.ComputeAABB(&box, m_Pose, 0);
    world.QueryAABB(this, box);
  }
  bool ReportFixture(b2Fixture* fixture) override {
    if (b2TestOverlap(&m_Probe, 0, fixture->GetShape(), 0, m_Pose,
                      fixture->GetBody()->GetTransform()) &&
        (found == nullptr || platform::FixtureOrder(*fixture) < platform::FixtureOrder(*found))) {
      found = fixture;
    }
    return true;
  }
  b2Fixture* found = nullptr;

 private:
  b2CircleShape m_Probe;
  b2Transform m_Pose;
};

/// Closest ray hit straight from Box2D: the reference for Raycast.
class RawRay : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
    found = fixture;
    return fraction;
  }
  b2Fixture* found = nullptr;
};

/// Runs `ours` and `raw` over the same query points (spread `width` wide, 0: the tower's
/// width), one pass each per iteration, taking turns at going first (the second pass finds the
/// tree warm); reports the wrapper's time per query and its ratio to raw Box2D. Both must find
/// something at the same points: a wrapper that missed what Box2D finds would be timing less
/// work.
template <class Ours, class Raw>
void RunQueries(benchmark::State& state, float width, Ours ours, Raw raw) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  const int columns = SquareColumns(2000);
  const TowerPlan plan = PlanTower(2000, false, columns);
  WrapperTower tower(plan, false, 0);
  if (!RequireBuilt(state, "queried", tower, plan, true)) return;
  tower.Step();
  const std::vector<glm::vec2> points =
      QueryPoints(c_Queries, width > 0.0f ? width : static_cast<float>(columns) * c_Spacing,
                  plan.nodes.back().y);
  std::size_t disagreements = 0;
  for (glm::vec2 p : points) disagreements += ours(tower.world(), p) != raw(tower.world().box2d(), p) ? 1 : 0;
  std::size_t found = 0;
  double oursTime = 0.0;
  double rawTime = 0.0;
  const auto timeOurs = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (glm::vec2 p : points) found += ours(tower.world(), p) ? 1 : 0;
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    oursTime += seconds;
    return seconds;
  };
  const auto timeRaw = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (glm::vec2 p : points) found += raw(tower.world().box2d(), p) ? 1 : 0;
    rawTime += Seconds(std::chrono::steady_clock::now() - start);
  };
  bool oursFirst = true;
  for (auto _ : state) {
    if (oursFirst) {
      state.SetIterationTime(timeOurs());
      timeRaw();
    } else {
      timeRaw();
      state.SetIterationTime(timeOurs());
    }
    oursFirst = !oursFirst;
  }
  benchmark::DoNotOptimize(found);
  const double queries = static_cast<double>(state.iterations()) * c_Queries;
  state.counters["per_query_us"] = 1e6 * oursTime / queries;
  state.counters["raw_per_query_us"] = 1e6 * rawTime / queries;
  state.counters["ratio"] = oursTime / rawTime;
  bench::Require(state, found > 0, fmt::format("{} queries over the tower hit nothing", 2 * c_Queries)) &&
      bench::Require(state, disagreements == 0,
                     fmt::format("the wrapper and Box2D disagree on whether {} of {} points hit",
                                 disagreements, c_Queries));
}

void BM_OverlapCircleInTower(benchmark::State& state) {
  RunQueries(
      state, 0.0f,  // across the whole tower
      [](const Physics2D& world, glm::vec2 p) { return world.OverlapCircle(p, 0.5f) != nullptr; },
      [](const b2World& world, glm::vec2 p) {
        return RawOverlap(world, p, 0.5f).found != nullptr;
      });
}
BENCHMARK(BM_OverlapCircleInTower)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OverlapCircleInTowerEarliest(benchmark::State& state) {
  RunQueries(
      state, 0.0f,
      [](const Physics2D& world, glm::vec2 p) { return world.OverlapCircle(p, 0.5f) != nullptr; },
      [](const b2World& world, glm::vec2 p) {
        return RawEarliestOverlap(world, p, 0.5f).found != nullptr;
      });
}
BENCHMARK(BM_OverlapCircleInTowerEarliest)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RaycastAcrossTower(benchmark::State& state) {
  RunQueries(
      state, 1.0f,
      [](const Physics2D& world, glm::vec2 p) {
        return static_cast<bool>(world.Raycast({-5.0f, p.y}, {1.0f, 0.0f}, 30.0f));
      },
      [](const b2World& world, glm::vec2 p) {
        RawRay ray;
        world.RayCast(&ray, {-5.0f, p.y}, {25.0f, p.y});
        return ray.found != nullptr;
      });
}
BENCHMARK(BM_RaycastAcrossTower)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
