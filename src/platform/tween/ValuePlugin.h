/// @file Tweens a value reached through a getter and a setter (floats, vectors, colours).
#pragma once

#include "platform/tween/TweenPlugin.h"

#include <functional>
#include <utility>

namespace platform {

/// Animates any value type with +, - and * float (float, glm vectors, Color) from the value
/// the getter reads at start to `end`.
template <class T>
class ValuePlugin : public TweenPlugin {
 public:
  ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
      : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}

  void Startup(bool relative) override {
    m_Start = m_Getter();
    if (relative) m_End = m_Start + m_End;
    m_Change = m_End - m_Start;
  }

  bool From(bool relative) override {
    const T current = m_Getter();
    m_Setter(relative ? current + m_End : m_End);
    m_End = current;
    return true;
  }

  void Apply(float progress, int increment) override {
    // The end value itself at progress 1, so a finished tween lands exactly on it.
    T value = progress == 1.0f ? m_End : m_Start + m_Change * progress;
    if (increment != 0) value = value + m_Change * static_cast<float>(increment);
    m_Setter(value);
  }

 private:
  std::function<T()> m_Getter;
  std::function<void(T)> m_Setter;
  T m_Start{};
  T m_End{};
  T m_Change{};
};

/// Animates a plain value from `from` to `to`, handing each step to a callback.
template <class T>
class FreeValuePlugin : public TweenPlugin {
 public:
  FreeValuePlugin(T from, T to, std::function<void(T)> onValue)
      : m_From(from), m_To(to), m_OnValue(std::move(onValue)) {}

  void Startup(bool relative) override {
    if (relative) m_To = m_From + m_To;
  }

  bool From(bool relative) override {
    if (relative) m_To = m_From + m_To;
    std::swap(m_From, m_To);
    m_OnValue(m_From);
    return true;
  }

  void Apply(float progress, int increment) override {
    const T change = m_To - m_From;
    T value = progress == 1.0f ? m_To : m_From + change * progress;
    if (increment != 0) value = value + change * static_cast<float>(increment);
    m_OnValue(value);
  }

 private:
  T m_From;
  T m_To;
  std::function<void(T)> m_OnValue;
};

/// Animates nothing: delayed calls and the time line of a pause.
class EmptyPlugin : public TweenPlugin {
 public:
  void Apply(float, int) override {}
};

}  // namespace platform
