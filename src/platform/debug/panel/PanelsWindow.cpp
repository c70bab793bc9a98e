/// @file Debug panel categories drawn with ImGui.
#include "platform/debug/panel/PanelsWindow.h"

#include "platform/debug/DeferredChanges.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/debug/panel/FieldWidgetView.h"

#include <imgui.h>

namespace platform {
namespace {

// Each draw reads the fields afresh. An edit takes its own copy of the field name and value, since
// the handler's arguments end with the call while the change waits in the queue.
void DrawOptions(const DebugEntry& entry, DeferredChanges& changes) {
  // Open at first: options are registered to be tweaked.
  if (!ImGui::TreeNodeEx(entry.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
  // Copied out so the queued change holds a number and no reference to `entry`.
  const std::uint64_t id = entry.id;
  DrawFieldWidgets(MakeFieldWidgets(entry.options->Fields()),
                   [&](const std::string& field, nlohmann::json value) {
                     changes.Add([id, field, value = std::move(value)] {
                       // The entry may be gone by now (its component destroyed meanwhile).
                       if (DebugEntry* target = DebugPanel::Find(id)) {
                         target->options->Write(field, value);
                       }
                     });
                   });
  // Pairs only with a TreeNodeEx that returned true, so the early return above must not pop.
  ImGui::TreePop();
}

// The check box edits a local copy. The registered value moves when the queued change runs, and a
// later draw picks it up through `get`. Without a getter the box is drawn unchecked.
void DrawToggle(const DebugEntry& entry, DeferredChanges& changes) {
  bool value = entry.get ? entry.get() : false;
  if (!ImGui::Checkbox(entry.name.c_str(), &value)) return;
  const std::uint64_t id = entry.id;
  changes.Add([id, value] {
    // Looked up again when the change runs, as the entry may have been removed since. A toggle
    // with no setter ignores the click.
    if (DebugEntry* target = DebugPanel::Find(id); target != nullptr && target->set) {
      target->set(value);
    }
  });
}

void DrawEntry(const DebugEntry& entry, DeferredChanges& changes) {
  switch (entry.kind) {
    case DebugEntry::Kind::ACTION:
      if (ImGui::Button(entry.name.c_str())) {
        const std::uint64_t id = entry.id;
        changes.Add([id] { DebugPanel::RunAction(id); });
      }
      return;
    case DebugEntry::Kind::TOGGLE:
      DrawToggle(entry, changes);
      return;
    case DebugEntry::Kind::OPTIONS:
      DrawOptions(entry, changes);
      return;
  }
}

}  // namespace

void DrawDebugPanels(DeferredChanges& changes) {
  const std::vector<std::string> categories = DebugPanel::Categories();
  if (categories.empty()) {
    ImGui::TextDisabled("Nothing registered");
    return;
  }
  for (const std::string& category : categories) {
    // A closed header skips its entries before PushID, so the id stack stays balanced.
    if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    ImGui::PushID(category.c_str());
    for (const std::uint64_t id : DebugPanel::EntriesIn(category)) {
      const DebugEntry* entry = DebugPanel::Find(id);
      if (entry == nullptr) continue;
      // Lets two entries of one category share a name: ImGui would otherwise derive the same
      // widget id from equal labels.
      ImGui::PushID(static_cast<int>(id));
      DrawEntry(*entry, changes);
      ImGui::PopID();
    }
    ImGui::PopID();
  }
}

}  // namespace platform
