/// @file DebugPanel: the named actions, options and switches any code offers the debug overlay.
#pragma once

#include "platform/debug/panel/FieldSource.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

/// One thing the debug panel offers, under a category: a button, a block of fields or a switch.
struct DebugEntry {
  enum class Kind { ACTION, OPTIONS, TOGGLE };

  std::uint64_t id = 0;
  Kind kind = Kind::ACTION;
  std::string category;
  std::string name;
  std::function<void()> action;          ///< ACTION
  std::unique_ptr<FieldSource> options;  ///< OPTIONS
  std::function<bool()> get;             ///< TOGGLE
  std::function<void(bool)> set;         ///< TOGGLE
};

/// Keeps a record's options on the panel; removes them when destroyed. Move-only.
class DebugPanelToken {
 public:
  DebugPanelToken() = default;
  explicit DebugPanelToken(std::uint64_t id) : m_Id(id) {}
  DebugPanelToken(DebugPanelToken&& other) noexcept;
  DebugPanelToken& operator=(DebugPanelToken&& other) noexcept;
  DebugPanelToken(const DebugPanelToken&) = delete;
  DebugPanelToken& operator=(const DebugPanelToken&) = delete;
  ~DebugPanelToken() { Reset(); }

  /// Removes the entry now (harmless when it is gone already).
  void Reset();

 private:
  std::uint64_t m_Id = 0;
};

/// The registry behind the overlay's panel window. Engine and game code register what they want
/// to tweak or trigger (`DebugPanel::AddAction("Level", "Win", [] { ... })`); the overlay shows
/// categories in name order and each category's entries in registration order. Registering a
/// category and name again replaces the entry in its place.
class DebugPanel {
 public:
  static void AddAction(std::string category, std::string name, std::function<void()> action);
  /// The component's field list as editable widgets; removed when the component is destroyed.
  static void AddOptions(std::string category, std::string name, Component& component);
  /// A plain record with DescribeFields (and, if it has one, OnValidate after an edit); shown
  /// while the token lives, which must not outlive the record.
  template <class D>
  requires(!std::derived_from<D, Component>) [[nodiscard]] static DebugPanelToken
      AddOptions(std::string category, std::string name, D& record) {
    return DebugPanelToken(Add(std::move(category), std::move(name), DebugEntry::Kind::OPTIONS,
                               [&](DebugEntry& e) { e.options = FieldSource::ForRecord(record); }));
  }
  /// A switch read and written through the two functions (e.g. a static debug setting).
  static void AddToggle(std::string category, std::string name, std::function<bool()> get,
                        std::function<void(bool)> set);

  /// False when there is no such entry.
  static bool Remove(std::string_view category, std::string_view name);
  static void RemoveCategory(std::string_view category);

  /// Runs an action as its button would (scripts, tests). False, logged, when there is no such
  /// action; an action that throws is logged and the frame goes on.
  static bool RunAction(std::string_view category, std::string_view name);
  static bool RunAction(std::uint64_t id);

  /// The entry, or nullptr (also once its component is destroyed).
  static DebugEntry* Find(std::string_view category, std::string_view name);
  static DebugEntry* Find(std::uint64_t id);
  /// Category names in name order.
  static std::vector<std::string> Categories();
  /// The ids of a category's entries in registration order; look each up with Find(id), since
  /// an action may change the registry.
  static std::vector<std::uint64_t> EntriesIn(std::string_view category);
  static std::size_t Count();

  /// Empties the registry; tests call it in their set-up.
  static void Reset();

 private:
  friend class DebugPanelToken;

  static std::uint64_t Add(std::string category, std::string name, DebugEntry::Kind kind,
                           const std::function<void(DebugEntry&)>& fill);
  static void RemoveId(std::uint64_t id);
  /// Drops options whose component is gone.
  static void Prune();
};

}  // namespace platform
