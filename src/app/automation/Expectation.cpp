/*
 * Decides whether a value from the state dump meets a script's comparison. The kinds of the two
 * values pick the rule: two numbers, an array searched for an item, or plain equality.
 */
#include "automation/Expectation.h"

#include "automation/StateDump.h"

#include <algorithm>

namespace app {
namespace {

bool CompareNumbers(double a, CompareOp op, double b) {
  switch (op) {
    case CompareOp::EQUAL: return a == b;
    case CompareOp::NOT_EQUAL: return a != b;
    case CompareOp::LESS: return a < b;
    case CompareOp::LESS_EQUAL: return a <= b;
    case CompareOp::GREATER: return a > b;
    case CompareOp::GREATER_EQUAL: return a >= b;
  }
  return false;
}

bool IsEquality(CompareOp op) { return op == CompareOp::EQUAL || op == CompareOp::NOT_EQUAL; }

bool SameValue(const nlohmann::json& a, const nlohmann::json& b) {
  // Numbers compare as doubles, so 2 matches 2.0 whatever their stored types.
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  return a == b;
}

}  // namespace

ExpectationResult CheckExpectation(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected) {
  ExpectationResult result;
  result.actual = JsonText(actual);
  if (actual.is_number() && expected.is_number()) {
    result.passed = CompareNumbers(actual.get<double>(), op, expected.get<double>());
  } else if (actual.is_array() && IsEquality(op)) {
    // For an array, equality means membership: [1, 2] equals 2 and does not equal 3. An empty
    // array contains nothing, so NOT_EQUAL passes on it.
    const bool contains = std::any_of(actual.begin(), actual.end(),
                                      [&](const nlohmann::json& item) { return SameValue(item, expected); });
    result.passed = (op == CompareOp::EQUAL) == contains;
  } else if (IsEquality(op)) {
    result.passed = (op == CompareOp::EQUAL) == SameValue(actual, expected);
  }
  return result;
}

}  // namespace app
