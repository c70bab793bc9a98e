/// @file Expression: the small arithmetic evaluator behind a page's price and reward formulas.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvan::Shop {

/// Evaluates a formula such as "150*x + 150": decimal numbers, the variable `x`, the four
/// operations with the usual precedence (also written −, × and ÷), brackets and unary signs.
/// Anything else (a stray letter, a missing operand, "2x", brackets nested past c_MaxDepth) is
/// refused, never half-read.
class Expression {
 public:
  /// Brackets and signs nested deeper than this are refused, so a hostile formula cannot
  /// exhaust the stack.
  static constexpr int c_MaxDepth = 64;

  /// The value, or nullopt with `error` (when given) saying what is wrong and where. Division
  /// by zero is not an error here: it gives an infinity or NaN, which the caller judges.
  static std::optional<double> Evaluate(std::string_view text, double x,
                                        std::string* error = nullptr);
};

}  // namespace Korvan::Shop
