/// @file A tween's playhead: delay, loops, callbacks, and where the value is applied.
#include "platform/tween/TweenState.h"

#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

/// Beyond this many finished loops in one step, the oldest are skipped without callbacks, so a
/// tiny looping tween after a long pause cannot stall the frame.
constexpr double c_MaxLoopsPerStep = 1000.0;

/// Loop counters stay far from int overflow even for tweens that loop forever.
constexpr double c_MaxLoopIndex = 1.0e9;

}  // namespace

double TweenState::TotalDuration() const {
  if (settings.loops < 0) return std::numeric_limits<double>::infinity();
  return settings.duration * std::max(1, settings.loops);
}

// Delay plus all plays, with an endless tween counted as one play: delay 1 and duration 2 give 7
// for three loops and 3 for -1.
double TweenState::Span() const {
  return settings.delay + settings.duration * std::max(1, settings.loops);
}

// One step forward: use up the delay, start if needed, then move the playhead by what is left and
// render it.
void TweenState::Advance(double seconds) {
  if (m_Killed || m_Complete) return;
  if (!(seconds >= 0.0)) seconds = 0.0;  // negative or NaN: nothing to play
  // Taken before onStart can run, so a Rewind, Complete or Kill made there ends this step instead
  // of having old seconds added on top.
  const std::uint32_t jumps = m_Jumps;
  if (!ConsumeDelay(seconds)) return;
  if (!Begin() || Interrupted(jumps)) return;
  m_Elapsed += seconds;
  Render();
}

// Returns true once the delay has passed and leaves in `seconds` only the time beyond it. With
// delay 0.5, 0.4 already waited and a step of 0.25, the tween gets 0.15.
bool TweenState::ConsumeDelay(double& seconds) {
  const double remaining = settings.delay - m_DelayElapsed;
  if (remaining <= 0.0) return true;
  // Float frame deltas rarely sum to the delay exactly; within the tolerance counts as passed.
  if (seconds + Time::c_DueTolerance < remaining) {
    m_DelayElapsed += seconds;
    return false;
  }
  m_DelayElapsed = settings.delay;
  // The tolerance can let a step through that is slightly shorter than the remainder, so the
  // difference is kept from going negative.
  seconds = std::max(0.0, seconds - remaining);
  return true;
}

// Two flags, because they reset differently: m_Started outlives Rewind, so the start value is read
// once, while Rewind clears m_StartFired so that onStart fires again.
bool TweenState::Begin() {
  if (!m_Started) {
    if (settings.targetAlive && !settings.targetAlive()) {
      Kill(true);
      return false;
    }
    m_Started = true;
    m_Plugin->Startup(settings.relative);
  }
  if (m_StartFired) return true;
  // Set before firing, so an onStart that calls Complete does not fire itself again.
  m_StartFired = true;
  return Fire(callbacks.onStart);
}

void TweenState::Render() {
  const std::uint32_t jumps = m_Jumps;
  const double duration = settings.duration;
  // Avoids dividing by zero below. All loops count as done in one go, the target goes to its end
  // value, and even an endless tween finishes.
  if (duration <= 0.0) {
    m_CompletedLoops = std::max(1, settings.loops);
    if (!ApplyLoopPosition(0, 0.0)) return;
    Finish();
    return;
  }
  const bool infinite = settings.loops < 0;
  const int loops = std::max(1, settings.loops);

  const double reachedLoops = std::floor((m_Elapsed + Time::c_DueTolerance) / duration);
  // With duration 0.5 and 2000 seconds played from loop 0, 4000 loops are reached and counting
  // resumes at 3000. A finite tween is held at its last loop, so that loop and Finish still run.
  if (reachedLoops - m_CompletedLoops > c_MaxLoopsPerStep) {
    double skipTo = std::min(reachedLoops - c_MaxLoopsPerStep, c_MaxLoopIndex);
    if (!infinite) skipTo = std::min(skipTo, static_cast<double>(loops - 1));
    m_CompletedLoops = std::max(m_CompletedLoops, static_cast<int>(skipTo));
  }

  // Each pass handles one loop boundary or the final resting place. Going from 0.8 to 2.3 with
  // duration 1 and more than two loops applies the ends of loops 0 and 1, each with
  // onStepComplete, then 0.3 into loop 2 with a single onUpdate.
  while (true) {
    const double loopStart = m_CompletedLoops * duration;
    const double loopEnd = loopStart + duration;
    const bool reached = m_Elapsed + Time::c_DueTolerance >= loopEnd;
    const bool last = !infinite && m_CompletedLoops + 1 >= loops;
    if (!reached) {
      if (!ApplyLoopPosition(m_CompletedLoops, std::max(0.0, m_Elapsed - loopStart))) return;
      Fire(callbacks.onUpdate);
      return;
    }
    if (last) {
      // Drops the time past the end, so the elapsed time does not exceed the total.
      m_Elapsed = loopEnd;
      if (!ApplyLoopPosition(m_CompletedLoops, duration)) return;
      ++m_CompletedLoops;
      Finish();
      return;
    }
    if (!ApplyLoopPosition(m_CompletedLoops, duration)) return;
    ++m_CompletedLoops;
    if (m_CompletedLoops >= c_MaxLoopIndex) {
      // Keeps the loop's parity (the yoyo direction) while restarting the count.
      m_CompletedLoops %= 2;
      m_Elapsed = std::fmod(m_Elapsed, 2.0 * duration);
    }
    if (!Fire(callbacks.onStepComplete)) return;
    m_Plugin->LoopStarting(m_CompletedLoops);
    if (Interrupted(jumps)) return;
  }
}

// Marked complete before the callbacks, so they see a finished tween. A callback that rewinds or
// kills it stops the rest. Nested tweens are not killed, since StepTo could not move a killed one
// back.
void TweenState::Finish() {
  m_Complete = true;
  if (!Fire(callbacks.onUpdate)) return;
  if (!Fire(callbacks.onStepComplete)) return;
  if (!Fire(callbacks.onComplete)) return;
  if (settings.autoKill && !m_Nested) Kill(false);
}

// Returns false when the step must stop: the target is gone, or the plugin's code rewound,
// completed or killed the tween. On an odd yoyo loop with duration 2, position 0.5 is progress
// 0.25, flipped to 0.75.
bool TweenState::ApplyLoopPosition(int loop, double position) {
  if (settings.targetAlive && !settings.targetAlive()) {
    Kill(true);
    return false;
  }
  const double duration = settings.duration;
  const bool backwards = settings.loopType == LoopType::YOYO && loop % 2 == 1;
  double progress = duration > 0.0 ? std::clamp(position / duration, 0.0, 1.0) : 1.0;
  if (backwards) progress = 1.0 - progress;
  const int increment = settings.loopType == LoopType::INCREMENTAL ? loop : 0;
  const float eased = EasedProgress(progress);
  // Linear time is handed on as is: a fraction rounded to float would misplace a time line.
  double seconds = eased * duration;
  if (!settings.customEase && settings.ease == Ease::LINEAR) {
    seconds = std::clamp(position, 0.0, duration);
    if (backwards) seconds = duration - seconds;
  }
  const std::uint32_t jumps = m_Jumps;
  m_Plugin->ApplyAt(seconds, eased, increment);
  return !Interrupted(jumps);
}

// Progress arrives already flipped for yoyo, so the way back retraces the same eased values.
float TweenState::EasedProgress(double progress) const {
  const float t = static_cast<float>(progress);
  if (settings.customEase) return settings.customEase(t);
  return EvaluateEase(settings.ease, t, settings.overshootOrAmplitude, settings.period);
}

// `seconds` includes the delay. Moving forward goes through Advance and fires callbacks; moving
// back fires none of the loop or update callbacks.
void TweenState::StepTo(double seconds) {
  if (m_Killed) return;
  if (seconds >= Position()) {
    Advance(seconds - Position());
  } else {
    SeekBack(std::max(0.0, seconds));
  }
}

// With delay 1, duration 2 and three loops, 4.5 seconds means 3.5 played: loop 1 at position 1.5.
// If the tween has not started there is no start value yet, so nothing is applied.
void TweenState::SeekBack(double seconds) {
  m_Complete = false;
  if (seconds <= settings.delay) {
    m_DelayElapsed = seconds;
    m_Elapsed = 0.0;
    m_CompletedLoops = 0;
    if (m_Started) ApplyLoopPosition(0, 0.0);
    return;
  }
  m_DelayElapsed = settings.delay;
  m_Elapsed = seconds - settings.delay;
  if (!m_Started) return;
  const double duration = settings.duration;
  if (duration <= 0.0) {
    m_CompletedLoops = 0;
    ApplyLoopPosition(0, 0.0);
    return;
  }
  double loop = std::floor(m_Elapsed / duration);
  // Without the cap, a position exactly at the end would open a loop that does not exist; 6
  // seconds of three 2-second loops stays in loop 2 at position 2.
  if (settings.loops >= 0)
    loop = std::min(loop, static_cast<double>(std::max(1, settings.loops) - 1));
  m_CompletedLoops = static_cast<int>(std::min(loop, c_MaxLoopIndex));
  ApplyLoopPosition(m_CompletedLoops, m_Elapsed - m_CompletedLoops * duration);
}

// Raising m_Jumps tells a step further up the stack to stop. The playhead is reset before the
// plugin runs, and the plugin is skipped if it never read a start value.
void TweenState::Rewind() {
  if (m_Killed) return;
  ++m_Jumps;
  const bool started = m_Started;
  m_DelayElapsed = 0.0;
  m_Elapsed = 0.0;
  m_CompletedLoops = 0;
  m_Complete = false;
  m_StartFired = false;
  m_Playing = false;
  if (!started) return;
  if (settings.targetAlive && !settings.targetAlive()) {
    Kill(true);
    return;
  }
  m_Plugin->Rewind();
}

// Skips the delay and advances by the rest, so onStart, loop and completion callbacks fire as in
// normal play. With 2.5 of 6 seconds played, it advances 3.5.
void TweenState::Complete() {
  if (m_Killed || m_Complete || settings.loops < 0) return;
  ++m_Jumps;
  m_DelayElapsed = settings.delay;
  Advance(std::max(0.0, TotalDuration() - m_Elapsed));
}

// Only marks the record; the manager frees it later. The flag is set first, so a Kill from within
// onKill or the plugin returns at once.
void TweenState::Kill(bool silent) {
  if (m_Killed) return;
  m_Killed = true;
  ++m_Jumps;
  m_Plugin->Killed(silent);
  if (!silent) TweenManager::Invoke(callbacks.onKill);
}

// Returns false when the callback rewound, completed or killed the tween, telling the caller to
// stop.
bool TweenState::Fire(const std::function<void()>& callback) {
  if (!callback) return true;
  const std::uint32_t jumps = m_Jumps;
  TweenManager::Invoke(callback);
  return !Interrupted(jumps);
}

}  // namespace platform
