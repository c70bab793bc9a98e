/// @file Fresh scene globals per test, a frame runner in the engine's order, and a probe
/// component that records every hook it gets.
#pragma once

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

/// What probes saw, as "label.Hook" lines.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

/// Records each hook; a test can hang extra behaviour on any of them.
class Probe : public Component {
 public:
  Probe() = default;
  explicit Probe(std::string label) : m_Label(std::move(label)) {}

  void Awake() override { Hit("Awake"); }
  void OnEnable() override { Hit("OnEnable"); }
  void Start() override { Hit("Start"); }
  void Update() override { Hit("Update"); }
  void FixedUpdate() override { Hit("FixedUpdate"); }
  void LateUpdate() override { Hit("LateUpdate"); }
  void OnDisable() override { Hit("OnDisable"); }
  void OnDestroy() override { Hit("OnDestroy"); }
  void DescribeFields(FieldList& fields) override { fields.Add("m_Label", m_Label); }

  std::string m_Label = "probe";
  /// Called after the hook is recorded, with the hook's name.
  std::function<void(Probe&, const std::string&)> m_Then;

 private:
  void Hit(const std::string& hook) {
    Trace().push_back(m_Label + "." + hook);
    if (m_Then) m_Then(*this, hook);
  }
};

/// Each test starts and ends with no objects, routines, delayed calls or trace.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }

  static void ResetAll() {
    SceneManager::Reset();
    RoutineScheduler::Main().Clear();
    DelayedCalls::Main().Clear();
    Time::Reset();
    Trace().clear();
  }

  /// One frame of 0.02 s in the engine's order, with one fixed step.
  static void RunFrame() {
    ++Time::frameCount;
    Time::timeAsDouble += 0.02;
    Time::unscaledTimeAsDouble += 0.02;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    SceneManager::RunStarts();
    SceneManager::RunFixedUpdate();
    RoutineScheduler::Main().ResumeAfterFixedStep();
    SceneManager::RunStarts();
    SceneManager::RunUpdate();
    RoutineScheduler::Main().ResumeAfterUpdate();
    DelayedCalls::Main().Update();
    SceneManager::RunLateUpdate();
    RoutineScheduler::Main().ResumeEndOfFrame();
    SceneManager::FlushDestroyed();
  }

  /// The trace since the last call, then cleared.
  static std::vector<std::string> TakeTrace() {
    std::vector<std::string> taken;
    taken.swap(Trace());
    return taken;
  }

  static Probe* AddProbe(SceneObject& object, std::string label) {
    return object.AddComponent<Probe>(std::move(label));
  }
};

using Lines = std::vector<std::string>;

}  // namespace platform::testing
