/// @file The engine's one AudioSystem.
#include "platform/audio/Audio.h"

#include <memory>

namespace platform {

namespace {
// Holds the single AudioSystem, created on first use and replaced by Reset.
std::unique_ptr<AudioSystem>& Instance() {
  static std::unique_ptr<AudioSystem> s_System;
  return s_System;
}
}  // namespace

AudioSystem& Audio::System() {
  if (!Instance()) Instance() = std::make_unique<AudioSystem>();
  return *Instance();
}

void Audio::Reset() {
  // The old system is destroyed before its successor is built, so references obtained from System
  // earlier are no longer valid.
  Instance().reset();
  Instance() = std::make_unique<AudioSystem>();
}

}  // namespace platform
