/// @file Registration of the level folder's types by name, for template and data files.
#pragma once

/// Registers every component and data asset the level templates, chunks and level setups name
/// (the terrain's and the core's data assets too, and the goal, whose templates the levels place). A type in a static
/// library is only linked when code uses it, so the app calls this once at start-up. Safe to
/// call more than once.
void RegisterLevelTypes();
