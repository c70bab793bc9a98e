/// @file Registration of the level elements' types by name, for template and data files.
#pragma once

/// Registers every component the level elements' templates (and lethal terrain) name. A type in
/// a static library is only linked when code uses it, so the app calls this once at start-up.
void RegisterElementsTypes();
