/// @file EIncrementalDataType: the three upgrades the game binds to records.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <utility>

/// What the game does with an upgrade record: the node supply at level start, the coin
/// multiplier (and crowd size), the starting structure. Stored as its int.
enum class EIncrementalDataType : int {
  STARTPIN = 0,
  INCOME = 1,
  BASE_STRUCTURE = 2,
};

template <>
struct platform::EnumNames<EIncrementalDataType> {
  using E = EIncrementalDataType;
  static constexpr std::pair<E, const char*> c_Values[] = {
      {E::STARTPIN, "STARTPIN"}, {E::INCOME, "INCOME"}, {E::BASE_STRUCTURE, "BASE_STRUCTURE"}};
};
