/// @file What the number formatter accepts: a number that remembers whether it was an integer,
/// a float or a double (that decides its significant digits), or a piece of text.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// A number to format. Integers are exact; a float shows 7 significant digits and a double 15,
/// as in the runtime whose format strings the game uses.
struct NumberValue {
  enum class Kind { INTEGER, FLOAT, DOUBLE };

  Kind kind = Kind::INTEGER;
  bool negative = false;        // INTEGER: the sign
  std::uint64_t magnitude = 0;  // INTEGER: the absolute value
  int bits = 64;                // INTEGER: the width, for hexadecimal of negative values
  double real = 0.0;            // FLOAT and DOUBLE (a float converts to double exactly)

  template <std::integral T>
  requires(!std::same_as<T, bool>) static constexpr NumberValue Integer(T value) {
    NumberValue n;
    n.bits = static_cast<int>(sizeof(T) * 8);
    if constexpr (std::is_signed_v<T>) {
      n.negative = value < 0;
      // Negate in unsigned arithmetic so the most negative value has a magnitude too.
      const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
      n.magnitude = n.negative ? ~wide + 1u : wide;
    } else {
      n.magnitude = static_cast<std::uint64_t>(value);
    }
    return n;
  }
  static constexpr NumberValue Float(float value) {
    NumberValue n;
    n.kind = Kind::FLOAT;
    n.real = value;
    return n;
  }
  static constexpr NumberValue Double(double value) {
    NumberValue n;
    n.kind = Kind::DOUBLE;
    n.real = value;
    return n;
  }
};

/// One argument of FormatComposite: a number, a text, a bool ("True"/"False") or a char. Text is
/// viewed, not copied, so an argument lives only as long as the call it is made for.
class FormatArg {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
      : m_Number(NumberValue::Integer(value)) {}
  FormatArg(float value) : m_Number(NumberValue::Float(value)) {}
  FormatArg(double value) : m_Number(NumberValue::Double(value)) {}
  FormatArg(bool value) : m_IsNumber(false), m_Text(value ? "True" : "False") {}
  FormatArg(char value) : m_IsNumber(false), m_Char(value), m_IsChar(true) {}
  FormatArg(const char* text) : m_IsNumber(false), m_Text(text ? text : "") {}
  FormatArg(std::string_view text) : m_IsNumber(false), m_Text(text) {}
  FormatArg(const std::string& text) : m_IsNumber(false), m_Text(text) {}

  bool IsNumber() const { return m_IsNumber; }
  const NumberValue& number() const { return m_Number; }
  std::string_view text() const { return m_IsChar ? std::string_view(&m_Char, 1) : m_Text; }

 private:
  bool m_IsNumber = true;
  NumberValue m_Number;
  std::string_view m_Text;
  char m_Char = '\0';
  bool m_IsChar = false;
};

/// Collects what was wrong with a format while formatting carries on; the caller logs the first
/// problem once, naming the whole format.
struct FormatReport {
  std::string problem;
  void Note(std::string_view what) {
    if (problem.empty()) problem = what;
  }
};

}  // namespace platform
