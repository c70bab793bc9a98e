/// @file A headless engine with a physics world, a node manager and the power-ups' types, for
/// the power-ups' and the fever's tests.
#pragma once

#include "structure/StructureFixture.h"

#include "core/remote/RemoteConfigLoader.h"
#include "core/rewards/CoinEconomy.h"
#include "core/rewards/RewardManager.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/time/Time.h"
#include "powerups/DestructionUtility.h"
#include "powerups/ExtraNodesPowerup.h"
#include "powerups/PowerUpsTypes.h"
#include "powerups/SpecialPowerUpSpawnController.h"
#include "powerups/fever/FeverActivator.h"
#include "powerups/fever/FeverController.h"

#include <memory>
#include <vector>

namespace powerupstest {

/// The blast layer's index in the project's settings.
inline constexpr int c_DestructibleLayer = 11;

/// Counts the coins added, call by call.
class RecordingEconomy final : public CoinEconomy {
 public:
  explicit RecordingEconomy(float income) : m_Income(income) {}
  float GetIncomeValue() const override { return m_Income; }
  void AddCurrency(int amount, int) override { m_Added.push_back(amount); }
  float m_Income;
  std::vector<int> m_Added;
};

class PowerUpsFixture : public structuretest::StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    RegisterPowerUpsTypes();
    ResetPowerUps();
    RemoteConfigLoader::RemoteConfigSettings.FeverMode = true;
    RemoteConfigLoader::RemoteConfigSettings.PowerUpsInChunks = true;
  }

  void TearDown() override {
    StructureFixture::TearDown();
    ResetPowerUps();
    platform::Time::timeScale = 1.0f;
  }

  static void ResetPowerUps() {
    RemoteConfigLoader::ResetStatics();
    CoinEconomy::Reset();
    RewardManager::ClearLevelRewards();
    ExtraNodesPowerup::s_GivenNodes = -1;
    DestructionUtility::EventOnExplode().Clear();
    FeverController::s_OnFeverEnergyChanged().Clear();
    FeverActivator::OnFeverTriggerChange().Clear();
  }

  /// A static box of size 0.5 on the blast layer at (x, y).
  static platform::SceneObject& Crate(float x, float y, int layer = c_DestructibleLayer) {
    platform::SceneObject* crate = platform::SceneManager::CreateObject("Crate");
    crate->transform().SetPosition({x, y, 0.0f});
    crate->SetLayer(layer);
    crate->AddComponent<platform::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return *crate;
  }

  /// An object with a trigger circle of `radius` at (x, y) and a T on it.
  template <class T>
  static T& PickUp(float x, float y, float radius = 1.0f) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("PowerUp");
    object->transform().SetPosition({x, y, 0.0f});
    auto* trigger = object->AddComponent<platform::CircleCollider2D>();
    trigger->SetRadius(radius);
    trigger->SetTrigger(true);
    return *object->AddComponent<T>();
  }

  /// Nodes in the manager's slots.
  static int NodeCount(const BallManager& manager) {
    int count = 0;
    for (const platform::Ref<Ball>& slot : manager.m_Balls) count += slot ? 1 : 0;
    return count;
  }
};

}  // namespace powerupstest
