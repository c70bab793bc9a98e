/// @file ShopSaver lifecycle.
#include "packages/shop/ShopSaver.h"

#include "packages/shop/Shop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectFinder.h"

namespace Korvan::Shop {

REGISTER_COMPONENT(ShopSaver);

void ShopSaver::OnApplicationPause(bool paused) {
  (void)paused;
  // Pause and resume both save, so the flag does not matter. Events that arrive while the shop is
  // not initialised are ignored.
  if (Shop::IsInit()) Shop::SaveProgression();
}

void ShopSaver::NotifyApplicationPause(bool paused) {
  // Without a saver object the event is dropped.
  if (ShopSaver* saver = platform::FindObjectOfExactType<ShopSaver>()) {
    saver->OnApplicationPause(paused);
  }
}

}  // namespace Korvan::Shop
