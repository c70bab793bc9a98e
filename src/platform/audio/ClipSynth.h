/// @file ClipSynth: the game's sound effects, made at start-up from tones and noise.
#pragma once

#include "platform/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace platform {

class ClipLibrary;

/// Makes each effect from a few layers; nothing recorded is shipped. Every clip is mono at
/// ClipBuilder::c_SampleRate, starts and ends at silence and peaks at ClipBuilder::c_Peak.
struct ClipSynth {
  /// Soft rounded blip: a new node is placed.
  static AudioClip Pop();
  /// Short dry crack: a link snaps.
  static AudioClip Snap();
  /// Wooden stick-slip groan: a link under stress.
  static AudioClip Creak();
  /// Crack, crumble and thump: a structure breaks.
  static AudioClip Break();
  /// Two rising bright blips: a coin.
  static AudioClip Coin();
  /// Bell with inharmonic partials: a checkpoint.
  static AudioClip Chime();
  /// Short rising arpeggio ending on a chord: a level won.
  static AudioClip Win();
  /// Low falling thud: a level failed.
  static AudioClip Fail();
  /// Tiny tick: a button pressed.
  static AudioClip Click();

  /// The names under which AddStandardClips stores them: "pop", "snap", "creak", "break",
  /// "coin", "chime", "win", "fail", "click".
  static const std::vector<std::string_view>& StandardNames();
  /// Makes every effect and stores it in `library` under its name.
  static void AddStandardClips(ClipLibrary& library);
};

}  // namespace platform
