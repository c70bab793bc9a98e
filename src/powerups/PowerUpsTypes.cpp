/*
 * Ties the names written in template and data files to the C++ types they stand for. Scene
 * components go into one registry and data assets into another. It has to run before a file using
 * these names is loaded, which is why the scene setup calls it first.
 */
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

void RegisterPowerUpsTypes() {
  // Registering a name again for the same type changes nothing, so this may run once a scene.
  using platform::AssetRegistry;
  using platform::ComponentRegistry;
  // The string is what the files contain, so it must go on matching them even if the class is
  // renamed. A new kind of power-up needs its own line here before a template can name it.
  ComponentRegistry::Register<ExtraNodesPowerup>("ExtraNodesPowerup");
  ComponentRegistry::Register<CurrencyPowerup>("CurrencyPowerup");
  ComponentRegistry::Register<BombPowerUp>("BombPowerUp");
  ComponentRegistry::Register<NodeShrapnelPowerup>("NodeShrapnelPowerup");
  ComponentRegistry::Register<StructurePlatformPowerup>("StructurePlatformPowerup");
  ComponentRegistry::Register<NoGravityZonePowerup>("NoGravityZonePowerup");
  ComponentRegistry::Register<NoGravityZoneController>("NoGravityZoneController");
  ComponentRegistry::Register<DestructionParticleController>("DestructionParticleController");
  ComponentRegistry::Register<PowerUpSpawner>("PowerUpSpawner");
  ComponentRegistry::Register<SpecialPowerUpSpawnController>("SpecialPowerUpSpawnController");
  ComponentRegistry::Register<FeverController>("FeverController");
  ComponentRegistry::Register<FeverActivator>("FeverActivator");
  ComponentRegistry::Register<FeverEffect>("FeverEffect");
  // The fever's two generators are data assets and not components, so they are registered with the
  // asset registry.
  AssetRegistry::Register<OnNodeSpawnFeverGenerator>("OnNodeSpawnFeverGenerator");
  AssetRegistry::Register<DecayFeverDeGenerator>("DecayFeverDeGenerator");
}
