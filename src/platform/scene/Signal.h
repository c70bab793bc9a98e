/// @file Signal<Args...>: multicast callbacks with subscription tokens that unsubscribe when
/// they die, so a listener that is gone is never called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
/// The part of a signal a token needs to unsubscribe; shared so tokens may outlive the signal.
class SignalCore {
 public:
  virtual ~SignalCore() = default;
  virtual void Unsubscribe(std::uint64_t id) = 0;
};
}  // namespace detail

/// Keeps one subscription alive. Move-only; unsubscribes on destruction or Reset.
class SignalToken {
 public:
  SignalToken() = default;
  SignalToken(std::weak_ptr<detail::SignalCore> core, std::uint64_t id)
      : m_Core(std::move(core)), m_Id(id) {}
  SignalToken(SignalToken&& other) noexcept
      : m_Core(std::move(other.m_Core)), m_Id(std::exchange(other.m_Id, 0)) {}
  SignalToken& operator=(SignalToken&& other) noexcept {
    if (this != &other) {
      Reset();
      m_Core = std::move(other.m_Core);
      m_Id = std::exchange(other.m_Id, 0);
    }
    return *this;
  }
  SignalToken(const SignalToken&) = delete;
  SignalToken& operator=(const SignalToken&) = delete;
  ~SignalToken() { Reset(); }

  /// Unsubscribes now; harmless when already unsubscribed or the signal is gone.
  void Reset() {
    if (auto core = m_Core.lock()) core->Unsubscribe(m_Id);
    m_Core.reset();
    m_Id = 0;
  }
  bool IsSubscribed() const { return m_Id != 0 && !m_Core.expired(); }

 private:
  std::weak_ptr<detail::SignalCore> m_Core;
  std::uint64_t m_Id = 0;
};

/// Multicast callback list. Invoke calls every subscriber in subscription order over a
/// snapshot: a subscriber added during dispatch is first called by the next Invoke; one removed
/// during dispatch is not called again, even later in the same dispatch; re-entrant Invoke is
/// allowed.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() : m_Core(std::make_shared<Core>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  /// Keep the token: the subscription ends when it is destroyed.
  [[nodiscard]] SignalToken Subscribe(Callback callback) {
    auto slot = std::make_shared<Slot>(Slot{++m_Core->nextId, std::move(callback), true});
    m_Core->slots.push_back(slot);
    return SignalToken(m_Core, slot->id);
  }

  void Invoke(Args... args) const {
    // Hold the core and the snapshot so a callback may destroy the signal or its own token.
    std::shared_ptr<Core> core = m_Core;
    const std::vector<std::shared_ptr<Slot>> snapshot = core->slots;
    for (const auto& slot : snapshot) {
      if (slot->alive) slot->callback(args...);
    }
  }

  std::size_t SubscriberCount() const { return m_Core->slots.size(); }
  /// Drops every subscriber (their tokens become no-ops).
  void Clear() {
    for (auto& slot : m_Core->slots) slot->alive = false;
    m_Core->slots.clear();
  }

 private:
  struct Slot {
    std::uint64_t id;
    Callback callback;
    bool alive;
  };
  struct Core final : detail::SignalCore {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 0;
    void Unsubscribe(std::uint64_t id) override {
      for (auto it = slots.begin(); it != slots.end(); ++it) {
        if ((*it)->id == id) {
          (*it)->alive = false;
          slots.erase(it);
          return;
        }
      }
    }
  };

  std::shared_ptr<Core> m_Core;
};

}  // namespace platform
