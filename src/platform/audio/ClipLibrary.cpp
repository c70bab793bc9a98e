/// @file Named clip storage.
#include "platform/audio/ClipLibrary.h"

#include "platform/log/Log.h"

namespace platform {

// Stores shared clips by name and remembers which missing names were already reported. Storing a
// clip or clearing the library also resets that memory. Replacing a clip leaves earlier holders of
// the old one unaffected.
void ClipLibrary::Add(std::string name, std::shared_ptr<const AudioClip> clip) {
  if (!clip) {
    Log::Warning("ClipLibrary: no clip given for '{}'; nothing stored", name);
    return;
  }
  // Must come before the next line, which moves `name` away.
  m_ReportedMissing.erase(name);
  m_Clips[std::move(name)] = std::move(clip);
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
  auto it = m_Clips.find(name);
  if (it != m_Clips.end()) return it->second;
  // The insertion succeeds only the first time, which limits the warning to one per name.
  if (m_ReportedMissing.emplace(name).second) {
    Log::Warning("ClipLibrary: no sound named '{}'; it plays as silence", name);
  }
  return nullptr;
}

bool ClipLibrary::Contains(std::string_view name) const {
  return m_Clips.contains(name);
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(m_Clips.size());
  for (const auto& [name, clip] : m_Clips) names.push_back(name);
  return names;
}

void ClipLibrary::Clear() {
  m_Clips.clear();
  m_ReportedMissing.clear();
}

}  // namespace platform
