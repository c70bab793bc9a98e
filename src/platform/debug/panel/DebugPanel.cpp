/// @file The debug panel's registry of actions, options and switches.
#include "platform/debug/panel/DebugPanel.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

namespace platform {
namespace {

// Keeps one process-wide list of debug entries, reached by category and name or by id. Registering
// goes through Add, which numbers a new entry and then replaces the one with the same category and
// name or appends it. Lookups first prune options whose object is gone, then scan the list in
// order. Entries sit behind unique_ptr, so a growing list leaves a pointer from Find valid until
// that entry is replaced or removed. Nothing here locks, so calls must not overlap across threads.
struct Registry {
  std::vector<std::unique_ptr<DebugEntry>> entries;
  // The last id handed out. Add increments before use, so the first entry gets 1 and 0 stays free
  // to mean an empty token.
  std::uint64_t nextId = 0;
};

// Built on the first call, so code that registers during static initialization finds it ready.
Registry& Entries() {
  static Registry registry;
  return registry;
}

}  // namespace

// Leaves the source with id 0, so its destructor removes nothing and the entry keeps a single
// owner.
DebugPanelToken::DebugPanelToken(DebugPanelToken&& other) noexcept
    : m_Id(std::exchange(other.m_Id, 0)) {}

DebugPanelToken& DebugPanelToken::operator=(DebugPanelToken&& other) noexcept {
  // Without this check a self-move would remove the token's own entry.
  if (this != &other) {
    Reset();
    m_Id = std::exchange(other.m_Id, 0);
  }
  return *this;
}

void DebugPanelToken::Reset() {
  if (m_Id != 0) DebugPanel::RemoveId(m_Id);
  m_Id = 0;
}

void DebugPanel::AddAction(std::string category, std::string name, std::function<void()> action) {
  Add(std::move(category), std::move(name), DebugEntry::Kind::ACTION,
      [&](DebugEntry& entry) { entry.action = std::move(action); });
}

void DebugPanel::AddOptions(std::string category, std::string name, Component& component) {
  Add(std::move(category), std::move(name), DebugEntry::Kind::OPTIONS,
      [&](DebugEntry& entry) { entry.options = FieldSource::ForComponent(component); });
}

void DebugPanel::AddToggle(std::string category, std::string name, std::function<bool()> get,
                           std::function<void(bool)> set) {
  Add(std::move(category), std::move(name), DebugEntry::Kind::TOGGLE, [&](DebugEntry& entry) {
    entry.get = std::move(get);
    entry.set = std::move(set);
  });
}

// `fill` runs before this returns, which is why callers can let their lambdas capture arguments by
// reference.
std::uint64_t DebugPanel::Add(std::string category, std::string name, DebugEntry::Kind kind,
                              const std::function<void(DebugEntry&)>& fill) {
  auto entry = std::make_unique<DebugEntry>();
  entry->id = ++Entries().nextId;
  entry->kind = kind;
  entry->category = std::move(category);
  entry->name = std::move(name);
  fill(*entry);
  // Read now, because moving `entry` into the list below leaves it null.
  const std::uint64_t id = entry->id;
  auto& entries = Entries().entries;
  const auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
    return e->category == entry->category && e->name == entry->name;
  });
  // A fresh id even in place, so the old entry's token cannot remove its replacement.
  if (same != entries.end()) {
    *same = std::move(entry);
  } else {
    entries.push_back(std::move(entry));
  }
  return id;
}

bool DebugPanel::Remove(std::string_view category, std::string_view name) {
  // Find prunes first, so options whose component is gone count as absent and give false.
  const DebugEntry* entry = Find(category, name);
  if (entry == nullptr) return false;
  RemoveId(entry->id);
  return true;
}

void DebugPanel::RemoveCategory(std::string_view category) {
  std::erase_if(Entries().entries, [&](const auto& e) { return e->category == category; });
}

// An id that matches nothing, such as that of a replaced entry, leaves the list unchanged.
void DebugPanel::RemoveId(std::uint64_t id) {
  std::erase_if(Entries().entries, [&](const auto& e) { return e->id == id; });
}

bool DebugPanel::RunAction(std::string_view category, std::string_view name) {
  const DebugEntry* entry = Find(category, name);
  if (entry == nullptr || entry->kind != DebugEntry::Kind::ACTION) {
    Log::Warning("Debug panel: no action '{}' in '{}'", name, category);
    return false;
  }
  return RunAction(entry->id);
}

// True means the action was started, even if it then threw; false means there was nothing to run.
bool DebugPanel::RunAction(std::uint64_t id) {
  const DebugEntry* entry = Find(id);
  if (entry == nullptr || entry->kind != DebugEntry::Kind::ACTION || !entry->action) return false;
  // The action may replace or remove its own entry: run a copy.
  const std::function<void()> action = entry->action;
  // Copied as well, since the handlers below need the label when the entry may be gone.
  const std::string label = entry->category + "/" + entry->name;
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("Debug action '{}' failed: {}", label, error.what());
  } catch (...) {
    Log::Error("Debug action '{}' failed", label);
  }
  return true;
}

DebugEntry* DebugPanel::Find(std::string_view category, std::string_view name) {
  Prune();
  for (const auto& entry : Entries().entries) {
    if (entry->category == category && entry->name == name) return entry.get();
  }
  return nullptr;
}

DebugEntry* DebugPanel::Find(std::uint64_t id) {
  Prune();
  for (const auto& entry : Entries().entries) {
    if (entry->id == id) return entry.get();
  }
  return nullptr;
}

std::vector<std::string> DebugPanel::Categories() {
  Prune();
  // The set both drops repeated categories and puts them in name order.
  std::set<std::string> names;
  for (const auto& entry : Entries().entries) names.insert(entry->category);
  return {names.begin(), names.end()};
}

std::vector<std::uint64_t> DebugPanel::EntriesIn(std::string_view category) {
  Prune();
  std::vector<std::uint64_t> ids;
  for (const auto& entry : Entries().entries) {
    if (entry->category == category) ids.push_back(entry->id);
  }
  return ids;
}

std::size_t DebugPanel::Count() {
  Prune();
  return Entries().entries.size();
}

void DebugPanel::Reset() {
  // Ids keep counting, so a token from before the reset never removes a newer entry.
  Entries().entries.clear();
}

void DebugPanel::Prune() {
  std::erase_if(Entries().entries, [](const auto& e) {
    // A record's source always reports itself alive, so its entry leaves through its token, a
    // removal, a replacement or a reset, not here.
    return e->kind == DebugEntry::Kind::OPTIONS && (!e->options || !e->options->Alive());
  });
}

}  // namespace platform
