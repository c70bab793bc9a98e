/// @file MecanismRun: the eased 0-to-1 run a tweening mechanism plays, forwards or back.
#pragma once

#include "platform/scene/FieldTraits.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <utility>

/// How a run repeats.
enum class MecanismLoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

template <>
struct platform::EnumNames<MecanismLoopType> {
  static constexpr std::pair<MecanismLoopType, const char*> c_Values[] = {
      {MecanismLoopType::Restart, "Restart"},
      {MecanismLoopType::Yoyo, "Yoyo"},
      {MecanismLoopType::Incremental, "Incremental"}};
};

/// A value going from 0 to 1 over a duration with an ease, repeated `loops` times (-1 forever),
/// that can pause, play forwards and play backwards to its start. Kept by the mechanism rather
/// than the tween manager: a mechanism rewinds smoothly and turns a run round, and its place
/// must survive a rebuild with new settings. Advanced by the physics step that reads it.
class MecanismRun {
 public:
  struct Settings {
    float duration = 1.0f;
    platform::Ease ease = platform::Ease::LINEAR;
    int loops = 1;
    MecanismLoopType loopType = MecanismLoopType::Restart;
  };

  MecanismRun() = default;
  explicit MecanismRun(const Settings& settings) : m_Settings(settings) {}

  /// Moves the run by `dt` seconds in its direction when playing; fires onComplete once when a
  /// forward run reaches the end of its last loop.
  void Advance(float dt);
  void Play() { m_Playing = true; }
  void Pause() { m_Playing = false; }
  /// Back to the start, paused.
  void Restart();
  void SetBackwards(bool backwards) { m_Backwards = backwards; }

  /// The eased value now: 0 at the start, 1 at the end of a loop (Incremental adds the loops done).
  float Value() const;
  bool IsPlaying() const { return m_Playing; }
  bool IsBackwards() const { return m_Backwards; }
  /// A finite run at the end of its last loop.
  bool IsComplete() const;
  /// Where the run stands within its current loop, 0 to 1, and the loop.
  float LoopFraction() const;
  int Loop() const;
  /// Places the run in `loop` at `fraction` of it (held to the run's length).
  void Goto(int loop, float fraction);
  const Settings& settings() const { return m_Settings; }

  std::function<void()> onComplete;

 private:
  float Length() const;
  float LoopDuration() const;

  Settings m_Settings;
  /// Seconds into the whole run.
  float m_Position = 0.0f;
  bool m_Playing = false;
  bool m_Backwards = false;
};
