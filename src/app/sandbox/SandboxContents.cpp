/*
 * Keeps one constant table that ties a content's name to the function adding its pieces, and
 * answers listing, lookup and the joined names from it, so a new row reaches all three. The table
 * lasts for the whole run, so returned spans and pointers stay valid.
 */
#include "sandbox/SandboxContents.h"

#include "sandbox/ElementsSandbox.h"
#include "sandbox/PowerUpsSandbox.h"

#include <iterator>

namespace app {
namespace {

// One line a content; each content's function lives in its own file beside this one.
constexpr SandboxContent c_Contents[] = {
    {"powerups", &AddPowerUpsToSandbox, "one pick-up of each power-up kind within reach of the base", true},
    {"elements", &AddElementsToSandbox, "one of each hazard, force area, moving part and button beside the base", false},
};

}  // namespace

std::span<const SandboxContent> SandboxContents() { return {std::begin(c_Contents), std::end(c_Contents)}; }

const SandboxContent* FindSandboxContent(std::string_view name) {
  for (const SandboxContent& content : c_Contents) {
    // Compares the text, not the pointers, and needs an exact match: "Elements" does not find
    // "elements".
    if (name == content.name) return &content;
  }
  return nullptr;
}

std::string SandboxContentNames() {
  std::string names;
  for (const SandboxContent& content : c_Contents) {
    // The separator goes before every name but the first, giving "powerups, elements".
    if (!names.empty()) names += ", ";
    names += content.name;
  }
  return names;
}

}  // namespace app
