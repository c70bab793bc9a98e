/// @file SlotList: the world's registrations in creation order, with constant-time removal.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Pointers in the order they were added. Removing leaves a hole (nullptr) until Compact, so a
/// walk in progress is never disturbed; every item remembers its slot in `m_WorldSlot`.
template <class T>
class SlotList {
 public:
  static constexpr std::uint32_t c_NoSlot = 0xFFFFFFFFu;

  void Add(T& item) {
    item.m_WorldSlot = static_cast<std::uint32_t>(m_Items.size());
    m_Items.push_back(&item);
  }
  void Remove(T& item) {
    if (item.m_WorldSlot < m_Items.size() && m_Items[item.m_WorldSlot] == &item) {
      m_Items[item.m_WorldSlot] = nullptr;
      ++m_Holes;
    }
    item.m_WorldSlot = c_NoSlot;
  }
  /// Closes the holes, keeping the order.
  void Compact() {
    if (m_Holes == 0) return;
    std::erase(m_Items, nullptr);
    for (std::size_t i = 0; i < m_Items.size(); ++i)
      m_Items[i]->m_WorldSlot = static_cast<std::uint32_t>(i);
    m_Holes = 0;
  }
  /// Entries, holes included.
  const std::vector<T*>& items() const { return m_Items; }
  std::size_t liveCount() const { return m_Items.size() - m_Holes; }

 private:
  std::vector<T*> m_Items;
  std::size_t m_Holes = 0;
};

}  // namespace platform
