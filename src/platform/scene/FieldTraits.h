/// @file FieldTraits<T>: how one field type is copied, written to and read from JSON. The types
/// the scene layer supports are here; other folders add theirs by specialising FieldTraits.
#pragma once

#include "platform/scene/FieldContext.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// Specialise for a new field type with:
///   static std::string TypeName();                          // shown by the inspector
///   static void Copy(T& dst, const T& src, const FieldContext& ctx);
///   static nlohmann::json ToJson(const T& value, const FieldContext& ctx);
///   static bool FromJson(const nlohmann::json& json, T& value, const FieldContext& ctx,
///                        std::string& error);               // false: `value` is discarded
/// PlainFieldTraits<T> gives the plain-copy Copy. Example:
///   template <> struct platform::FieldTraits<Color> : platform::PlainFieldTraits<Color> { ... };
template <class T>
struct FieldTraits;

template <class T>
concept HasFieldTraits = requires {
  FieldTraits<T>::TypeName();
};

/// Copy by assignment: for every type that holds no Ref.
template <class T>
struct PlainFieldTraits {
  static void Copy(T& dst, const T& src, const FieldContext&) { dst = src; }
};

namespace detail {
/// A float as the shortest decimal that reads back to the same float (0.1f is written 0.1).
inline nlohmann::json FloatJson(float value) {
  // JSON has no infinite numbers; unbreakable joints and step tangents are authored as text.
  if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
  return std::stod(fmt::format("{}", value));
}
/// Reads a number, or "Infinity" / "-Infinity".
template <class Real>
bool RealFromJson(const nlohmann::json& json, Real& value) {
  if (json.is_number()) {
    value = json.get<Real>();
    return true;
  }
  if (json == "Infinity" || json == "-Infinity") {
    value = json == "Infinity" ? std::numeric_limits<Real>::infinity() : -std::numeric_limits<Real>::infinity();
    return true;
  }
  return false;
}
template <class Int>
bool IntFromJson(const nlohmann::json& json, Int& value, std::string& error) {
  if (json.is_number_unsigned()) {
    const auto raw = json.get<std::uint64_t>();
    if (raw > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
      error = "is out of range";
      return false;
    }
    value = static_cast<Int>(raw);
    return true;
  }
  if (json.is_number_integer()) {
    const auto raw = json.get<std::int64_t>();
    if (raw < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        raw > static_cast<std::int64_t>(std::numeric_limits<Int>::max())) {
      error = "is out of range";
      return false;
    }
    value = static_cast<Int>(raw);
    return true;
  }
  error = "needs a whole number";
  return false;
}
/// Reads `count` numbers from a JSON array into out[0..count).
bool FloatsFromJson(const nlohmann::json& json, float* out, std::size_t minCount, std::size_t count,
                    std::string& error);
}  // namespace detail

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {
  static std::string TypeName() { return "bool"; }
  static nlohmann::json ToJson(bool value, const FieldContext&) { return value; }
  static bool FromJson(const nlohmann::json& json, bool& value, const FieldContext&,
                       std::string& error) {
    if (!json.is_boolean()) {
      error = "needs true or false";
      return false;
    }
    value = json.get<bool>();
    return true;
  }
};

template <>
struct FieldTraits<int> : PlainFieldTraits<int> {
  static std::string TypeName() { return "int"; }
  static nlohmann::json ToJson(int value, const FieldContext&) { return value; }
  static bool FromJson(const nlohmann::json& json, int& value, const FieldContext&,
                       std::string& error) {
    return detail::IntFromJson(json, value, error);
  }
};

template <>
struct FieldTraits<std::int64_t> : PlainFieldTraits<std::int64_t> {
  static std::string TypeName() { return "int64"; }
  static nlohmann::json ToJson(std::int64_t value, const FieldContext&) { return value; }
  static bool FromJson(const nlohmann::json& json, std::int64_t& value, const FieldContext&,
                       std::string& error) {
    return detail::IntFromJson(json, value, error);
  }
};

template <>
struct FieldTraits<float> : PlainFieldTraits<float> {
  static std::string TypeName() { return "float"; }
  static nlohmann::json ToJson(float value, const FieldContext&) {
    return detail::FloatJson(value);
  }
  static bool FromJson(const nlohmann::json& json, float& value, const FieldContext&,
                       std::string& error) {
    if (!detail::RealFromJson(json, value)) {
      error = "needs a number (or \"Infinity\")";
      return false;
    }
    return true;
  }
};

template <>
struct FieldTraits<double> : PlainFieldTraits<double> {
  static std::string TypeName() { return "double"; }
  static nlohmann::json ToJson(double value, const FieldContext&) {
    if (std::isinf(value)) return value > 0.0 ? "Infinity" : "-Infinity";
    return value;
  }
  static bool FromJson(const nlohmann::json& json, double& value, const FieldContext&,
                       std::string& error) {
    if (!detail::RealFromJson(json, value)) {
      error = "needs a number (or \"Infinity\")";
      return false;
    }
    return true;
  }
};

template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {
  static std::string TypeName() { return "string"; }
  static nlohmann::json ToJson(const std::string& value, const FieldContext&) { return value; }
  static bool FromJson(const nlohmann::json& json, std::string& value, const FieldContext&,
                       std::string& error) {
    if (!json.is_string()) {
      error = "needs a string";
      return false;
    }
    value = json.get<std::string>();
    return true;
  }
};

/// Specialise to save an enum by name: `static constexpr std::pair<E, const char*> c_Values[]`.
/// Without it an enum is saved as its number. Numbers are accepted either way.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::c_Values;
};

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> : PlainFieldTraits<E> {
  using Underlying = std::underlying_type_t<E>;
  static std::string TypeName() { return "enum"; }
  static nlohmann::json ToJson(E value, const FieldContext&) {
    if constexpr (NamedEnum<E>) {
      for (const auto& [entry, name] : EnumNames<E>::c_Values) {
        if (entry == value) return name;
      }
    }
    return static_cast<std::int64_t>(value);
  }
  static bool FromJson(const nlohmann::json& json, E& value, const FieldContext&,
                       std::string& error) {
    if constexpr (NamedEnum<E>) {
      if (json.is_string()) {
        for (const auto& [entry, name] : EnumNames<E>::c_Values) {
          if (json.get<std::string>() == name) {
            value = entry;
            return true;
          }
        }
        error = fmt::format("has no value named '{}'", json.get<std::string>());
        return false;
      }
    }
    // Read as the enum's own type: a number past its range is refused, not wrapped round.
    Underlying raw = 0;
    if (!detail::IntFromJson(json, raw, error)) {
      if constexpr (NamedEnum<E>) {
        if (!json.is_number_integer()) error = "needs a value name or number";
      }
      return false;
    }
    value = static_cast<E>(raw);
    return true;
  }
};

/// glm vectors are arrays of numbers; a vec3 also reads [x, y] (z = 0) for 2D data.
template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>>
    : PlainFieldTraits<glm::vec<N, float, glm::defaultp>> {
  using Vec = glm::vec<N, float, glm::defaultp>;
  static std::string TypeName() { return fmt::format("vec{}", N); }
  static nlohmann::json ToJson(const Vec& value, const FieldContext&) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < N; ++i) out.push_back(detail::FloatJson(value[i]));
    return out;
  }
  static bool FromJson(const nlohmann::json& json, Vec& value, const FieldContext&,
                       std::string& error) {
    float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const std::size_t minimum = N == 3 ? 2 : N;
    if (!detail::FloatsFromJson(json, parts, minimum, N, error)) return false;
    for (int i = 0; i < N; ++i) value[i] = parts[i];
    return true;
  }
};

/// Quaternions are [x, y, z, w]; a single number reads as degrees about z.
template <>
struct FieldTraits<glm::quat> : PlainFieldTraits<glm::quat> {
  static std::string TypeName() { return "quat"; }
  static nlohmann::json ToJson(const glm::quat& q, const FieldContext&) {
    return {detail::FloatJson(q.x), detail::FloatJson(q.y), detail::FloatJson(q.z),
            detail::FloatJson(q.w)};
  }
  static bool FromJson(const nlohmann::json& json, glm::quat& value, const FieldContext&,
                       std::string& error);
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static std::string TypeName() { return "list of " + FieldTraits<E>::TypeName(); }
  static void Copy(std::vector<E>& dst, const std::vector<E>& src, const FieldContext& ctx) {
    std::vector<E> out;
    out.reserve(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
      E element{};
      FieldTraits<E>::Copy(element, src[i], ctx);
      out.push_back(std::move(element));
    }
    dst = std::move(out);
  }
  static nlohmann::json ToJson(const std::vector<E>& value, const FieldContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < value.size(); ++i) {
      const E& element = value[i];
      out.push_back(FieldTraits<E>::ToJson(element, ctx.Element(static_cast<int>(i))));
    }
    return out;
  }
  static bool FromJson(const nlohmann::json& json, std::vector<E>& value, const FieldContext& ctx,
                       std::string& error) {
    if (!json.is_array()) {
      error = "needs a list";
      return false;
    }
    std::vector<E> out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      E element{};
      std::string elementError;
      if (!FieldTraits<E>::FromJson(json[i], element, ctx.Element(static_cast<int>(i)),
                                    elementError)) {
        error = fmt::format("element {} {}", i, elementError);
        return false;
      }
      out.push_back(std::move(element));
    }
    value = std::move(out);
    return true;
  }
};

}  // namespace platform
