/// @file Checks one `expect KEY OP VALUE` line against the game's state.
#pragma once

#include "automation/ScriptCommand.h"

#include <nlohmann/json.hpp>

#include <string>

namespace app {

struct ExpectationResult {
  bool passed = false;
  std::string actual;  // what the state held, as JSON text
};

/// Numbers compare as numbers with every operator. Texts, booleans and null support == and !=
/// (a bare word equals the text it spells). When the state holds a list, == means "contains"
/// and != "does not contain" (so `expect views == Game` asks whether the game screen shows).
/// Any other pairing fails, naming both sides.
ExpectationResult CheckExpectation(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected);

}  // namespace app
