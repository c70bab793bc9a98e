/// @file Registration of the power-ups' and fever's types by name, for template and data files.
#pragma once

/// Registers every component and data asset the power-up templates and the fever name (and the
/// elements' no-gravity zone they hold). Safe to call again.
void RegisterPowerUpsTypes();
