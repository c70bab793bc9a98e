/// @file Registration of the terrain's types by name, for template and data files.
#pragma once

/// Registers Generator2D_Block, Generator2D_Circle, GeneratorSet and SplineShapeProfile. A type
/// in a static library is only linked when code uses it, so the app calls this once at start-up.
/// Safe to call more than once.
void RegisterLevelTerrainTypes();
