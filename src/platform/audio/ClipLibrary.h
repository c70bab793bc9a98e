/// @file ClipLibrary: the sounds the game can play, by name.
#pragma once

#include "platform/audio/AudioClip.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Named, shared clips. Looking up a name that is missing is reported once per name and
/// answered with null, so a typo in data costs a warning, not a crash or a flood of lines.
class ClipLibrary {
 public:
  /// Stores (or replaces) a clip under `name`.
  void Add(std::string name, std::shared_ptr<const AudioClip> clip);
  /// The clip, or null (reported the first time for each missing name).
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  bool Contains(std::string_view name) const;
  /// Every name, sorted.
  std::vector<std::string> Names() const;
  void Clear();

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_Clips;
  mutable std::set<std::string, std::less<>> m_ReportedMissing;
};

}  // namespace platform
