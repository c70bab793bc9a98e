/*
 * Registers the sample asset types so that JSON files can name them.
 */
#include "TestAssets.h"

#include "platform/assets/AssetRegistry.h"

namespace platform::assettest {

REGISTER_DATA_ASSET(Tuning);
REGISTER_DATA_ASSET(ControlGameConfig);
REGISTER_DATA_ASSET(Chain);

}  // namespace platform::assettest
