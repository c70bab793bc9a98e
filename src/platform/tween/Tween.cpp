/// @file The tween handle: setters and controls forwarded to the live record.
#include "platform/tween/Tween.h"

#include "platform/log/Log.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"

#include <cmath>
#include <limits>

namespace platform {

// Looks the record up afresh on each call. Find still returns a killed record until it is freed,
// so the IsKilled check is what makes a handle read inactive right after Kill.
TweenState* Tween::State() const {
  TweenState* state = TweenManager::Main().Find(m_Slot, m_Generation);
  return state != nullptr && !state->IsKilled() ? state : nullptr;
}

// A dead handle gives nullptr silently, a nested tween gives nullptr with a warning; `action` only
// names the caller in that text.
TweenState* Tween::ControllableState(const char* action) const {
  TweenState* state = State();
  if (state != nullptr && state->IsNested()) {
    Log::Warning("Tween::{}: the tween plays inside a sequence; control the sequence instead",
                 action);
    return nullptr;
  }
  return state;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenState* state = State()) {
    state->settings.ease = ease;
    state->settings.overshootOrAmplitude = overshootOrAmplitude;
    state->settings.period = period;
    // EasedProgress prefers a custom ease over the named one, so a curve left here would hide the
    // ease just set.
    state->settings.customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  TweenState* state = State();
  if (state == nullptr) return *this;
  // Must come before front() and back() below, which need at least one key.
  if (curve.length() == 0) {
    Log::Warning("Tween::SetEase: the curve has no keys; the tween keeps its ease {}",
                 ToString(state->settings.ease));
    return *this;
  }
  const float start = curve.keys().front().time;
  const float span = curve.keys().back().time - start;
  // The lambda captures the curve by value, so the caller's curve may go away. With keys from time
  // 2 to 5, start is 2 and span 3, so t = 0.5 evaluates the curve at 3.5.
  state->settings.customEase = [curve, start, span](float t) {
    return curve.Evaluate(start + span * t);
  };
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenState* state = State();
  if (state == nullptr) return *this;
  // Written as a negated comparison so that NaN, which fails every comparison, is caught too. An
  // infinite delay would never be used up by ConsumeDelay.
  if (!(seconds >= 0.0f) || std::isinf(seconds)) {
    Log::Warning("Tween::SetDelay: delay {} is not a finite non-negative number; using 0", seconds);
    seconds = 0.0f;
  }
  state->settings.delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenState* state = State();
  if (state == nullptr) return *this;
  if (loops < -1) {
    Log::Warning("Tween::SetLoops: {} loops; -1 is the count for looping forever", loops);
    loops = -1;
  }
  // Runs after the clamp above, so -5 on a nested tween first becomes -1 and then 1.
  if (state->IsNested() && loops < 0) {
    Log::Warning("Tween::SetLoops: a tween inside a sequence cannot loop forever; playing once");
    loops = 1;
  }
  state->settings.loops = loops == 0 ? 1 : loops;
  state->settings.loopType = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (TweenState* state = State()) state->settings.unscaled = unscaled;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenState* state = State()) state->settings.relative = relative;
  return *this;
}

// Passes on the relative flag as it stands now, so SetRelative has to be called before this. Once
// the tween has moved, or when its plugin cannot turn around, the settings are left as they were.
Tween& Tween::From() {
  TweenState* state = State();
  if (state == nullptr) return *this;
  if (state->HasMoved()) {
    Log::Warning("Tween::From: the tween has already started; ignored");
    return *this;
  }
  TweenManager::BusyScope busy;
  // With the target gone there is no value to read or write. The call leaves the tween alone, and
  // the next step that reaches Begin or ApplyLoopPosition kills it silently.
  if (state->settings.targetAlive && !state->settings.targetAlive()) return *this;
  if (!state->Plugin().From(state->settings.relative)) {
    Log::Warning("Tween::From: this kind of tween cannot be turned around; ignored");
    return *this;
  }
  // The end was made absolute above; reading it as relative again at start would add it twice.
  state->settings.relative = false;
  return *this;
}

Tween& Tween::SetTarget(OwnerId target) {
  if (TweenState* state = State()) state->settings.target = target;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenState* state = State()) state->settings.autoKill = autoKill;
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  if (TweenState* state = State()) state->callbacks.onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  if (TweenState* state = State()) state->callbacks.onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
  if (TweenState* state = State()) state->callbacks.onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (TweenState* state = State()) state->callbacks.onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  if (TweenState* state = State()) state->callbacks.onKill = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (TweenState* state = ControllableState("Pause")) state->SetPlaying(false);
}

void Tween::Play() {
  if (TweenState* state = ControllableState("Play")) state->SetPlaying(true);
}

// Rewind leaves the tween paused, so playing is switched on afterwards. It also kills the tween
// when the target is gone, hence the check in between.
void Tween::Restart() {
  TweenState* state = ControllableState("Restart");
  if (state == nullptr) return;
  TweenManager::BusyScope busy;
  state->Rewind();
  if (!state->IsKilled()) state->SetPlaying(true);
}

void Tween::Rewind() {
  TweenState* state = ControllableState("Rewind");
  if (state == nullptr) return;
  TweenManager::BusyScope busy;
  state->Rewind();
}

void Tween::Complete() {
  TweenState* state = ControllableState("Complete");
  if (state == nullptr) return;
  // Completing fires callbacks. Holding the scope keeps a callback that calls Clear from freeing
  // the record while this call is still using it.
  TweenManager::BusyScope busy;
  state->Complete();
}

// Works on nested tweens too, unlike the other controls, but those are killed without being
// completed. Infinite loops are not completed either, because TweenState::Complete ignores them.
void Tween::Kill(bool complete) {
  TweenState* state = State();
  if (state == nullptr) return;
  TweenManager::BusyScope busy;
  if (complete && !state->IsNested()) state->Complete();
  // Completing may already have killed the tween through auto-kill. The record is still valid
  // because of the busy scope, and a second Kill returns at once, so onKill fires a single time.
  state->Kill(false);
}

bool Tween::IsActive() const {
  return State() != nullptr;
}

bool Tween::IsPlaying() const {
  const TweenState* state = State();
  return state != nullptr && state->IsPlaying();
}

bool Tween::IsComplete() const {
  const TweenState* state = State();
  return state != nullptr && state->IsComplete();
}

// Within one loop, the finished loops are subtracted: with duration 2, 5 seconds played and 2
// loops done, the result is 1.
float Tween::Elapsed(bool includeLoops) const {
  const TweenState* state = State();
  if (state == nullptr) return 0.0f;
  if (includeLoops) return static_cast<float>(state->Elapsed());
  const double duration = state->settings.duration;
  if (duration <= 0.0) return 0.0f;
  // At the end all loops count as finished, so the subtraction would give 0 (6 - 2 * 3) instead of
  // the full loop length.
  if (state->IsComplete()) return static_cast<float>(duration);
  return static_cast<float>(state->Elapsed() - duration * state->CompletedLoops());
}

// For an endless tween TotalDuration is infinity, which survives the cast to float; a dead handle
// gives 0.
float Tween::Duration(bool includeLoops) const {
  const TweenState* state = State();
  if (state == nullptr) return 0.0f;
  return static_cast<float>(includeLoops ? state->TotalDuration() : state->settings.duration);
}

int Tween::CompletedLoops() const {
  const TweenState* state = State();
  return state != nullptr ? state->CompletedLoops() : 0;
}

}  // namespace platform
