/// @file Expression: recursive descent over the formula's text.
#include "packages/shop/Expression.h"

#include <fmt/format.h>

#include <charconv>
#include <system_error>

namespace Korvan::Shop {
namespace {

// The typographic signs authors paste from documents, in UTF-8.
constexpr std::string_view c_MinusSign = "\u2212";
constexpr std::string_view c_TimesSign = "\u00d7";
constexpr std::string_view c_DivideSign = "\u00f7";

// One pass over one formula, with a method per precedence level: Sum calls Product, Product calls
// Signed, Signed calls Operand, and Operand goes back to Sum for a bracket. All share m_Position,
// which moves past what has been read. With x = 2, "150*x + 150" makes Product return 300 at the
// '+', and Sum then adds 150 for 450. The text is only viewed, so it must outlive the parser.
class Parser {
 public:
  Parser(std::string_view text, double x) : m_Text(text), m_X(x) {}

  std::optional<double> Run(std::string* error) {
    std::optional<double> value = Sum(0);
    SkipSpaces();
    // Sum stops quietly at text it can't use, so leftovers are caught here: "1)" fails at
    // character 2.
    if (value && m_Position < m_Text.size()) value = Fail("unexpected text");
    // `error` is written on failure only; after a success it keeps what the caller had in it.
    if (!value && error != nullptr) *error = m_Error;
    return value;
  }

 private:
  std::optional<double> Fail(std::string_view what) {
    // The first failure is kept. The position is counted in bytes from 1, so a typographic sign
    // before it counts as more than one character.
    if (m_Error.empty()) m_Error = fmt::format("{} at character {}", what, m_Position + 1);
    return std::nullopt;
  }

  void SkipSpaces() {
    while (m_Position < m_Text.size() &&
           (m_Text[m_Position] == ' ' || m_Text[m_Position] == '\t' ||
            m_Text[m_Position] == '\n' || m_Text[m_Position] == '\r')) {
      ++m_Position;
    }
  }

  // Consumes `token` (after spaces) when it comes next.
  bool Take(std::string_view token) {
    SkipSpaces();
    // m_Position never passes the end, which substr would throw on; at the end it gives an empty
    // view that matches no token.
    if (m_Text.substr(m_Position, token.size()) != token) return false;
    m_Position += token.size();
    return true;
  }

  bool TakeMinus() { return Take("-") || Take(c_MinusSign); }
  bool TakeTimes() { return Take("*") || Take(c_TimesSign); }
  bool TakeDivide() { return Take("/") || Take(c_DivideSign); }

  std::optional<double> Sum(int depth) {
    std::optional<double> value = Product(depth);
    // Looping instead of recursing on the right operand groups from the left: "10-4-3" is 3, not
    // 9. It also lets a long chain of terms run without adding depth.
    while (value) {
      if (Take("+")) {
        const std::optional<double> right = Product(depth);
        if (!right) return std::nullopt;
        *value += *right;
      } else if (TakeMinus()) {
        const std::optional<double> right = Product(depth);
        if (!right) return std::nullopt;
        *value -= *right;
      } else {
        break;
      }
    }
    return value;
  }

  std::optional<double> Product(int depth) {
    std::optional<double> value = Signed(depth);
    while (value) {
      if (TakeTimes()) {
        const std::optional<double> right = Signed(depth);
        if (!right) return std::nullopt;
        *value *= *right;
      } else if (TakeDivide()) {
        // The divisor is one signed operand, so "8/4/2" is 1. A zero divisor passes through as an
        // infinity or NaN.
        const std::optional<double> right = Signed(depth);
        if (!right) return std::nullopt;
        *value /= *right;
      } else {
        break;
      }
    }
    return value;
  }

  std::optional<double> Signed(int depth) {
    // Every bracket and every sign adds one to `depth`, and both lead back here, so this single
    // check bounds the recursion: 64 nested brackets pass, a 65th fails.
    if (depth > Expression::c_MaxDepth) return Fail("nested too deeply");
    if (TakeMinus()) {
      // Calling itself rather than Operand lets signs stack: "--3" is 3. A sign binds tighter than
      // the operators, and may follow one, as in "2*-3".
      const std::optional<double> value = Signed(depth + 1);
      if (!value) return std::nullopt;
      return -*value;
    }
    if (Take("+")) return Signed(depth + 1);
    return Operand(depth);
  }

  std::optional<double> Operand(int depth) {
    SkipSpaces();
    if (m_Position >= m_Text.size()) return Fail("missing a number");
    std::optional<double> value;
    if (Take("(")) {
      value = Sum(depth + 1);
      if (!value) return std::nullopt;
      if (!Take(")")) return Fail("missing ')'");
    } else if (Take("x")) {
      value = m_X;
    } else {
      // Whatever is neither a bracket nor `x` must be a number, so a stray letter such as "y"
      // fails there as a missing number.
      value = Number();
      if (!value) return std::nullopt;
    }
    // "2x" or "3(4)": juxtaposition is not multiplication here, and guessing would misprice.
    SkipSpaces();
    // With "2x" the number ends before the 'x', and this reports a missing operator at character
    // 2. "1.2.3" is caught the same way at its second point.
    if (m_Position < m_Text.size()) {
      const char next = m_Text[m_Position];
      if (next == '(' || next == 'x' || next == '.' || (next >= '0' && next <= '9')) {
        return Fail("missing an operator");
      }
    }
    return value;
  }

  std::optional<double> Number() {
    const std::size_t start = m_Position;
    bool digits = false;
    bool point = false;
    // Takes digits and at most one point. An exponent is not part of a number: "1e5" reads as 1
    // and leaves "e5" for Run to refuse.
    while (m_Position < m_Text.size()) {
      const char c = m_Text[m_Position];
      if (c >= '0' && c <= '9') {
        digits = true;
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
      ++m_Position;
    }
    // A lone "." has moved the position without giving a digit; stepping back makes the error
    // point at its start.
    if (!digits) {
      m_Position = start;
      return Fail("missing a number");
    }
    double value = 0.0;
    const char* first = m_Text.data() + start;
    const char* last = m_Text.data() + m_Position;
    const std::from_chars_result result = std::from_chars(first, last, value);
    // A run of digits too long for a double reads as out of range: it is refused, not rounded
    // to an infinity.
    if (result.ec != std::errc() || result.ptr != last) {
      m_Position = start;
      return Fail("unreadable number");
    }
    return value;
  }

  std::string_view m_Text;
  double m_X;
  std::size_t m_Position = 0;
  std::string m_Error;
};

}  // namespace

std::optional<double> Expression::Evaluate(std::string_view text, double x, std::string* error) {
  // A fresh parser for each call, so no position or error carries over between formulas.
  return Parser(text, x).Run(error);
}

}  // namespace Korvan::Shop
