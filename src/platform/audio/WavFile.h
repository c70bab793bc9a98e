/// @file Writes a clip as a 16-bit PCM WAV file, to listen to or inspect the made sounds.
#pragma once

#include "platform/audio/AudioClip.h"

#include <string>

namespace platform {

/// 16-bit PCM RIFF/WAVE writer.
struct WavFile {
  /// Writes `clip` to `path`; false (and an error logged) when the file cannot be written.
  static bool Write(const AudioClip& clip, const std::string& path);
};

}  // namespace platform
