/// @file The tween runner: slots, the per-frame update and deferred freeing.
#include "platform/tween/TweenManager.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenState.h"

#include <algorithm>

namespace platform {

TweenManager& TweenManager::Main() {
  static TweenManager s_Main;
  return s_Main;
}

// Reuses the most recently freed slot before growing the list. The generation was raised when the
// slot was freed, so if slot 3 held generation 1, the new handle is {3, 2} and an old {3, 1} no
// longer matches.
Tween TweenManager::Create(std::unique_ptr<TweenPlugin> plugin) {
  std::uint32_t index = 0;
  if (!m_FreeSlots.empty()) {
    index = m_FreeSlots.back();
    m_FreeSlots.pop_back();
  } else {
    if (m_Slots.empty()) m_Slots.emplace_back();  // slot 0 is never used, so {0, 0} is no tween
    index = static_cast<std::uint32_t>(m_Slots.size());
    m_Slots.emplace_back();
  }
  // The record lives on the heap, so a TweenState pointer stays valid when a callback creates
  // tweens and m_Slots reallocates.
  m_Slots[index].state = std::make_unique<TweenState>(std::move(plugin));
  m_Order.push_back(index);
  return Tween(index, m_Slots[index].generation);
}

TweenState* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) {
  if (slot == 0 || slot >= m_Slots.size()) return nullptr;
  Slot& entry = m_Slots[slot];
  return entry.generation == generation ? entry.state.get() : nullptr;
}

TweenState* TweenManager::StateOf(const Tween& tween) {
  return tween.State();
}

void TweenManager::Update() {
  // m_Busy also covers callbacks fired outside the frame update, for example from Tween::Complete.
  if (m_Updating || m_Busy > 0) {
    Log::Warning("TweenManager::Update called from inside a tween callback; ignored");
    return;
  }
  m_Updating = true;
  {
    BusyScope busy;
    // Only the tweens that existed when the frame's update began move in it.
    const std::size_t count = m_Order.size();
    // Goes by index because a callback may append to m_Order and reallocate it. Nothing is removed
    // meanwhile, since freeing waits for the busy scope to close.
    for (std::size_t i = 0; i < count; ++i) {
      TweenState* state = m_Slots[m_Order[i]].state.get();
      if (state == nullptr || state->IsNested() || !state->IsPlaying()) continue;
      state->Advance(state->settings.unscaled ? Time::unscaledDeltaTime : Time::deltaTime);
    }
  }
  m_Updating = false;
  // The inner block above has closed its BusyScope by now; were it still open, m_Busy would not be
  // 0 and killed tweens would not be freed here.
  if (CanFree()) FreeKilled();
}

// Tweens created by callbacks during the pass lie beyond `count` and survive it.
template <class Pick>
int TweenManager::KillWhere(bool complete, Pick pick) {
  BusyScope busy;
  int killed = 0;
  const std::size_t count = m_Order.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenState* state = m_Slots[m_Order[i]].state.get();
    if (state == nullptr || state->IsKilled() || state->IsNested() || !pick(*state)) continue;
    if (complete) state->Complete();
    // Complete may have killed the tween already through auto-kill; it is counted all the same.
    if (!state->IsKilled()) state->Kill(false);
    ++killed;
  }
  return killed;
}

int TweenManager::KillAll(bool complete) {
  return KillWhere(complete, [](const TweenState&) { return true; });
}

int TweenManager::Kill(OwnerId target, bool complete) {
  // Having no owner is not a tag to match, so this kills nothing.
  if (target == c_NoOwner) return 0;
  return KillWhere(complete, [target](const TweenState& s) { return s.settings.target == target; });
}

// Silent kills keep onKill from firing. When called from a tween callback, the records are only
// marked here and freed at the end of a later or the running Update.
void TweenManager::Clear() {
  for (std::uint32_t index : m_Order) {
    TweenState* state = m_Slots[index].state.get();
    if (state != nullptr) state->Kill(true);
  }
  m_ShakeSeeds = 0;
  if (CanFree()) FreeKilled();
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (std::uint32_t index : m_Order) {
    const TweenState* state = m_Slots[index].state.get();
    if (state != nullptr && !state->IsKilled()) ++count;
  }
  return count;
}

std::uint32_t TweenManager::NextShakeSeed() {
  return ++m_ShakeSeeds;
}

void TweenManager::Invoke(const std::function<void()>& callback) {
  if (!callback) return;
  const std::function<void()> call = callback;
  call();
}

// remove_if keeps the survivors in creation order, which is the update order. Raising the
// generation before the slot is handed out again is what invalidates old handles.
void TweenManager::FreeKilled() {
  // Freeing runs no callbacks, so nothing can re-enter while the lists are edited.
  auto freed = std::remove_if(m_Order.begin(), m_Order.end(), [this](std::uint32_t index) {
    Slot& slot = m_Slots[index];
    if (slot.state != nullptr && !slot.state->IsKilled()) return false;
    slot.state.reset();
    ++slot.generation;
    m_FreeSlots.push_back(index);
    return true;
  });
  m_Order.erase(freed, m_Order.end());
}

}  // namespace platform
