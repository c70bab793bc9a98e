/// @file AudioMixer: mixer groups whose volumes are named parameters in decibels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A tree of groups, each with one volume parameter in dB. A source routed to a group plays at
/// its own volume times the linear gain of its group and every group above it. One switch
/// mutes everything.
///
/// It starts with "Master" (parameter "MasterVolume") and its children "SFX" ("SFXVolume") and
/// "Music" ("MusicVolume"), all at 0 dB.
class AudioMixer {
 public:
  static constexpr int c_Master = 0;

  AudioMixer();

  /// Adds a group under `parent` with its volume parameter; returns its index. A taken group
  /// name returns the existing group; an unknown parent or a taken parameter is reported and
  /// answered with Master as parent or no parameter.
  int AddGroup(std::string name, std::string_view parent, std::string parameter);
  /// Group index, or -1.
  int FindGroup(std::string_view name) const;
  const std::string& GroupName(int group) const;
  int groupCount() const { return static_cast<int>(m_Groups.size()); }

  /// Sets a volume parameter, clamped to [−80, +20] dB. False (and a warning) for an unknown
  /// parameter or a NaN value, which change nothing.
  bool SetFloat(std::string_view parameter, float decibels);
  /// Reads a volume parameter; false when there is no such parameter.
  bool GetFloat(std::string_view parameter, float& decibels) const;

  /// The one mute switch: silences every group while on, keeps their parameters.
  void SetMuted(bool muted);
  bool muted() const { return m_Muted; }

  /// Linear gain of `group`: its dB and every parent's, multiplied; 0 while muted.
  float GroupGain(int group) const;
  /// Changes with every volume or mute change, so players re-apply gains only when needed.
  std::uint64_t revision() const { return m_Revision; }

 private:
  struct Group {
    std::string name;
    int parent;
    std::string parameter;
    float decibels = 0.0f;
  };

  int FindParameter(std::string_view parameter) const;

  std::vector<Group> m_Groups;
  bool m_Muted = false;
  std::uint64_t m_Revision = 0;
};

}  // namespace platform
