/// @file Registration of the structure's types by name, for template and data files.
#pragma once

/// Registers every component and data asset the structure's templates name. A type in a static
/// library is only linked when code uses it, so the app calls this once at start-up.
void RegisterStructureTypes();
