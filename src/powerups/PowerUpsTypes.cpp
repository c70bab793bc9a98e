#include "powerups/PowerUpsTypes.h"

#include "elements/NoGravityZoneController.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "powerups/BombPowerUp.h"
#include "powerups/CurrencyPowerup.h"
#include "powerups/DestructionParticleController.h"
#include "powerups/ExtraNodesPowerup.h"
#include "powerups/NoGravityZonePowerup.h"
#include "powerups/NodeShrapnelPowerup.h"
#include "powerups/PowerUpSpawner.h"
#include "powerups/SpecialPowerUpSpawnController.h"
#include "powerups/StructurePlatformPowerup.h"
#include "powerups/fever/DecayFeverDeGenerator.h"
#include "powerups/fever/FeverActivator.h"
#include "powerups/fever/FeverController.h"
#include "powerups/fever/FeverEffect.h"
#include "powerups/fever/OnNodeSpawnFeverGenerator.h"

namespace {

template <class T>
void Component(const char* name) {
  if (!platform::ComponentRegistry::IsRegistered(name)) platform::ComponentRegistry::Register<T>(name);
}

}  // namespace

void RegisterPowerUpsTypes() {
  Component<ExtraNodesPowerup>("ExtraNodesPowerup");
  Component<CurrencyPowerup>("CurrencyPowerup");
  Component<BombPowerUp>("BombPowerUp");
  Component<NodeShrapnelPowerup>("NodeShrapnelPowerup");
  Component<StructurePlatformPowerup>("StructurePlatformPowerup");
  Component<NoGravityZonePowerup>("NoGravityZonePowerup");
  Component<NoGravityZoneController>("NoGravityZoneController");
  Component<DestructionParticleController>("DestructionParticleController");
  Component<PowerUpSpawner>("PowerUpSpawner");
  Component<SpecialPowerUpSpawnController>("SpecialPowerUpSpawnController");
  Component<FeverController>("FeverController");
  Component<FeverActivator>("FeverActivator");
  Component<FeverEffect>("FeverEffect");
  if (!platform::AssetRegistry::IsRegistered("OnNodeSpawnFeverGenerator"))
    platform::AssetRegistry::Register<OnNodeSpawnFeverGenerator>("OnNodeSpawnFeverGenerator");
  if (!platform::AssetRegistry::IsRegistered("DecayFeverDeGenerator"))
    platform::AssetRegistry::Register<DecayFeverDeGenerator>("DecayFeverDeGenerator");
}
