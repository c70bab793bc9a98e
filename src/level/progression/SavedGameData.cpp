/// @file SavedGameData: reading and writing the record's JSON.
#include "level/progression/SavedGameData.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr const char* c_SpecialKey = "m_LastSpecialPowerUps";

/// Collects the record's values as the parser meets them, so that a text broken part-way still
/// gives everything before the break. A value counts once the parser has gone past it, or when
/// the text breaks anywhere but inside it: a number cut short by a tear ("12" torn to "1") would
/// otherwise read as a smaller level.
class SavedGameSax final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit SavedGameSax(std::string_view text) : m_Text(text) {}

  /// Top-level values, and the special power-ups' object with the values read inside it.
  nlohmann::json m_Values = nlohmann::json::object();
  bool m_RootIsObject = false;
  bool m_RootSeen = false;
  std::optional<std::string> m_Error;

  bool null() override { return Value(nullptr); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(number_integer_t value) override { return Value(value); }
  bool number_unsigned(number_unsigned_t value) override { return Value(value); }
  bool number_float(number_float_t value, const string_t&) override { return Value(value); }
  bool string(string_t& value) override { return Value(value); }
  bool binary(binary_t&) override { return Value("binary"); }

  bool start_object(std::size_t) override { return Start(true); }
  bool start_array(std::size_t) override { return Start(false); }
  bool key(string_t& value) override {
    Commit();
    if (InRoot()) m_Key = value;
    if (InSpecial()) m_InnerKey = value;
    return true;
  }
  bool end_object() override {
    Commit();
    m_Open.pop_back();
    return true;
  }
  bool end_array() override {
    m_Open.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    m_Error = fmt::format("not JSON, broken or cut short at byte {}", position);
    // A number the text ends in may have been cut short; anything else pending was followed by
    // something (a comma, a space) and is whole.
    const bool endsInNumber = !m_Text.empty() && m_Text.find_last_of("0123456789.eE+-") == m_Text.size() - 1;
    if (!(m_Pending && m_Pending->is_number() && endsInNumber && position >= m_Text.size())) Commit();
    m_Pending.reset();
    return false;
  }

 private:
  /// Directly inside the top-level object.
  bool InRoot() const { return m_Open.size() == 1 && m_Open[0]; }
  /// Directly inside the special power-ups' object.
  bool InSpecial() const { return m_Open.size() == 2 && m_Open[0] && m_Open[1] && m_Key == c_SpecialKey; }

  bool Start(bool object) {
    if (!m_RootSeen && object) m_RootIsObject = true;
    m_RootSeen = true;
    if (InRoot()) {
      // A field's value is itself a container: only the special power-ups' may be one.
      if (object && m_Key == c_SpecialKey) {
        m_Values[m_Key] = nlohmann::json::object();
      } else {
        Hold(object ? nlohmann::json::object() : nlohmann::json::array());
      }
    } else if (InSpecial()) {
      Hold(object ? nlohmann::json::object() : nlohmann::json::array());
    }
    m_Open.push_back(object);
    return true;
  }
  bool Value(nlohmann::json value) {
    m_RootSeen = true;
    if (InRoot() || InSpecial()) Hold(std::move(value));
    return true;
  }
  void Hold(nlohmann::json value) {
    m_Pending = std::move(value);
    m_PendingInSpecial = InSpecial();
  }
  /// The pending value is complete: the parser has moved past it.
  void Commit() {
    if (!m_Pending) return;
    if (!m_PendingInSpecial) m_Values[m_Key] = std::move(*m_Pending);
    if (m_PendingInSpecial) m_Values[c_SpecialKey][m_InnerKey] = std::move(*m_Pending);
    m_Pending.reset();
  }

  std::string_view m_Text;
  /// The containers open now, outermost first: true for an object, false for an array.
  std::vector<bool> m_Open;
  std::string m_Key;
  std::string m_InnerKey;
  std::optional<nlohmann::json> m_Pending;
  bool m_PendingInSpecial = false;
};

/// A whole number in the int range, also when written with a fraction of zero (12.0).
std::optional<int> WholeNumber(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
      return std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
    return std::nullopt;
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (std::isfinite(number) && std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  }
  return std::nullopt;
}

class FieldReader {
 public:
  /// `reportMissing` false: the text broke off, and every field after the break is missing.
  FieldReader(const nlohmann::json& object, std::string prefix, std::vector<std::string>& problems,
              bool reportMissing)
      : m_Object(object), m_Prefix(std::move(prefix)), m_Problems(problems), m_ReportMissing(reportMissing) {}

  /// Keeps `value` unless the field holds a whole number of at least `minimum`.
  void Int(const char* key, int& value, int minimum = std::numeric_limits<int>::min()) {
    const nlohmann::json* field = Find(key);
    if (field == nullptr) return;
    const std::optional<int> number = WholeNumber(*field);
    if (!number) {
      m_Problems.push_back(fmt::format("'{}{}' is not a whole number ({})", m_Prefix, key, Shown(*field)));
    } else if (*number < minimum) {
      m_Problems.push_back(fmt::format("'{}{}' is {}, below {}", m_Prefix, key, *number, minimum));
    } else {
      value = *number;
    }
  }

  /// Keeps `value` unless the field holds a finite number of at least 0 that fits a float.
  void NonNegativeFloat(const char* key, float& value) {
    const nlohmann::json* field = Find(key);
    if (field == nullptr) return;
    const double number = field->is_number() ? field->get<double>() : std::nan("");
    if (!field->is_number() || !std::isfinite(number) || number > std::numeric_limits<float>::max()) {
      m_Problems.push_back(fmt::format("'{}{}' is not a number ({})", m_Prefix, key, Shown(*field)));
    } else if (number < 0.0) {
      m_Problems.push_back(fmt::format("'{}{}' is {}, below 0", m_Prefix, key, number));
    } else {
      value = static_cast<float>(number);
    }
  }

  const nlohmann::json* Find(const char* key) {
    const auto it = m_Object.find(key);
    if (it == m_Object.end()) {
      if (m_ReportMissing) m_Problems.push_back(fmt::format("'{}{}' is missing", m_Prefix, key));
      return nullptr;
    }
    return &*it;
  }

 private:
  static std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
  }

  const nlohmann::json& m_Object;
  std::string m_Prefix;
  std::vector<std::string>& m_Problems;
  bool m_ReportMissing = true;
};

/// The shortest decimal that reads back as the same float (3.3 rather than 3.2999999523).
nlohmann::json ShortestFloat(float value) {
  if (!std::isfinite(value)) return 0.0;
  return std::stod(fmt::format("{}", value));
}

}  // namespace

nlohmann::ordered_json SavedGameData::ToJson() const {
  nlohmann::ordered_json special;
  special["m_LastBomb"] = m_LastSpecialPowerUps.m_LastBomb;
  special["m_LastNoGravity"] = m_LastSpecialPowerUps.m_LastNoGravity;
  special["m_LastShrapnel"] = m_LastSpecialPowerUps.m_LastShrapnel;
  special["m_LastStructure"] = m_LastSpecialPowerUps.m_LastStructure;
  nlohmann::ordered_json out;
  out["m_CurrentLevel"] = m_CurrentLevel;
  out["m_LastLevelAttempts"] = m_LastLevelAttempts;
  out["m_Stars"] = m_Stars;
  out["m_BestScore"] = ShortestFloat(m_BestScore);
  out["m_ExoticLevelIndex"] = m_ExoticLevelIndex;
  out["m_LastSpecialPowerUps"] = special;
  out["m_CurrentStructureSkinRuns"] = m_CurrentStructureSkinRuns;
  return out;
}

std::string SavedGameData::ToText() const { return ToJson().dump(); }

SavedGameRead SavedGameData::Read(std::string_view text) {
  SavedGameRead read;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    read.problems.push_back("empty");
    return read;
  }
  SavedGameSax sax(text);
  nlohmann::json::sax_parse(text, &sax);
  if (sax.m_Error) read.problems.push_back(*sax.m_Error);
  if (!sax.m_RootIsObject) {
    if (!sax.m_Error) read.problems.push_back("not a JSON object");
    return read;
  }
  SavedGameData& data = read.data;
  const bool whole = !sax.m_Error;
  FieldReader fields(sax.m_Values, "", read.problems, whole);
  fields.Int("m_CurrentLevel", data.m_CurrentLevel, 0);
  fields.Int("m_LastLevelAttempts", data.m_LastLevelAttempts);
  fields.Int("m_Stars", data.m_Stars);
  fields.NonNegativeFloat("m_BestScore", data.m_BestScore);
  fields.Int("m_ExoticLevelIndex", data.m_ExoticLevelIndex, 0);
  if (const nlohmann::json* special = fields.Find(c_SpecialKey)) {
    if (special->is_object()) {
      FieldReader inner(*special, std::string(c_SpecialKey) + ".", read.problems, whole);
      inner.Int("m_LastBomb", data.m_LastSpecialPowerUps.m_LastBomb);
      inner.Int("m_LastNoGravity", data.m_LastSpecialPowerUps.m_LastNoGravity);
      inner.Int("m_LastShrapnel", data.m_LastSpecialPowerUps.m_LastShrapnel);
      inner.Int("m_LastStructure", data.m_LastSpecialPowerUps.m_LastStructure);
    } else {
      read.problems.push_back(fmt::format("'{}' is not an object", c_SpecialKey));
    }
  }
  fields.Int("m_CurrentStructureSkinRuns", data.m_CurrentStructureSkinRuns, 0);
  return read;
}

SavedGameData SavedGameData::FromText(std::string_view text) {
  SavedGameRead read = Read(text);
  if (read.Damaged()) {
    platform::Log::Warning("The saved game is damaged ({}); what could be read is used: level {}",
                           fmt::join(read.problems, "; "), read.data.m_CurrentLevel);
  }
  return read.data;
}
