/// @file Mixer groups and their volume parameters.
#include "platform/audio/AudioMixer.h"

#include "platform/audio/Decibel.h"
#include "platform/log/Log.h"

#include <cmath>

namespace platform {

// Keeps the groups in one vector where each names its parent by index, and works out gains by
// walking those links up to the root. Master is pushed directly because AddGroup falls back to it;
// it must stay at index 0 with parent -1, which ends the walk. Volume and mute changes raise a
// revision number that players compare with the one they last applied. The two AddGroup calls here
// already raise it above 0.
AudioMixer::AudioMixer() {
  m_Groups.push_back({"Master", -1, "MasterVolume"});
  AddGroup("SFX", "Master", "SFXVolume");
  AddGroup("Music", "Master", "MusicVolume");
}

int AudioMixer::AddGroup(std::string name, std::string_view parent, std::string parameter) {
  if (const int existing = FindGroup(name); existing >= 0) return existing;
  int parentIndex = FindGroup(parent);
  if (parentIndex < 0) {
    Log::Warning("AudioMixer: group '{}' names parent '{}', which does not exist; using Master",
                 name, parent);
    parentIndex = c_Master;
  }
  // An empty parameter skips this check, so many groups can go without one.
  if (!parameter.empty() && FindParameter(parameter) >= 0) {
    Log::Warning("AudioMixer: parameter '{}' already belongs to another group; '{}' gets none",
                 parameter, name);
    parameter.clear();
  }
  // The parent was looked up before this push, so its index is always lower than the new group's.
  // That keeps the links free of cycles and lets GroupGain's loop end.
  m_Groups.push_back({std::move(name), parentIndex, std::move(parameter)});
  ++m_Revision;
  return static_cast<int>(m_Groups.size()) - 1;
}

int AudioMixer::FindGroup(std::string_view name) const {
  for (std::size_t i = 0; i < m_Groups.size(); ++i) {
    if (m_Groups[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& AudioMixer::GroupName(int group) const {
  const bool valid = group >= 0 && group < groupCount();
  return m_Groups[static_cast<std::size_t>(valid ? group : c_Master)].name;
}

int AudioMixer::FindParameter(std::string_view parameter) const {
  // Without this, an empty name would match the first group that has no parameter.
  if (parameter.empty()) return -1;
  for (std::size_t i = 0; i < m_Groups.size(); ++i) {
    if (m_Groups[i].parameter == parameter) return static_cast<int>(i);
  }
  return -1;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const int group = FindParameter(parameter);
  if (group < 0) {
    Log::Warning("AudioMixer: no volume parameter named '{}'", parameter);
    return false;
  }
  // NaN is turned away before the clamp, as comparisons with it are always false and cannot bring
  // it into range.
  if (std::isnan(decibels)) {
    Log::Warning("AudioMixer: '{}' set to NaN dB; kept at {} dB", parameter,
                 m_Groups[static_cast<std::size_t>(group)].decibels);
    return false;
  }
  m_Groups[static_cast<std::size_t>(group)].decibels = Decibel::Clamp(decibels);
  ++m_Revision;
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  const int group = FindParameter(parameter);
  if (group < 0) return false;
  decibels = m_Groups[static_cast<std::size_t>(group)].decibels;
  return true;
}

void AudioMixer::SetMuted(bool muted) {
  if (m_Muted == muted) return;
  m_Muted = muted;
  ++m_Revision;
}

float AudioMixer::GroupGain(int group) const {
  if (m_Muted) return 0.0f;
  // An index out of range is treated as Master, as in GroupName.
  if (group < 0 || group >= groupCount()) group = c_Master;
  float gain = 1.0f;
  // For SFX at index 1 the walk visits 1, then Master at 0, and stops at -1.
  for (int g = group; g >= 0; g = m_Groups[static_cast<std::size_t>(g)].parent) {
    gain *= Decibel::ToLinear(m_Groups[static_cast<std::size_t>(g)].decibels);
  }
  return gain;
}

}  // namespace platform
