/// @file Registration of the cameras' and screens' types by name, for template files.
#pragma once

/// Registers every component the game's cameras and screens are authored with. A type in a
/// static library is only linked when code uses it, so the app calls this once at start-up.
void RegisterUiTypes();
