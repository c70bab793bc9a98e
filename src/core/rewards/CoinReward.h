/// @file CoinReward: a coin reward scaled by the income upgrade, rounded up.
#pragma once

/// Coins for a reward worth `baseCoins` at an income multiplier of `income`: the product rounded
/// up, except that a product within a ten-thousandth (relative) of a whole number counts as that
/// number, so the float error of an income like 1.2 (1.20000005) never adds a coin (25 × 1.2
/// pays 30, not 31). Held to the int range; a product that is not a number pays 0 (logged).
/// Every income-scaled reward uses it: power-up coins, the bonus chest, the minigame.
int ScaledCoinReward(double baseCoins, double income);
