/// @file Darkness: the dark-level effect; today only its on/off state.
#pragma once

#include "core/singletons/SingletonMB.h"

/// The full-screen effect that darkens dark levels. The level switches it when it starts; nodes
/// read it to pick their light look. The mask camera and the effect's drawing come with the
/// zoning and sky.
class Darkness : public SingletonMB<Darkness> {
 public:
  static bool Enabled() { return s_Enabled; }
  static void SetEnabled(bool enabled) { s_Enabled = enabled; }

 private:
  static inline bool s_Enabled = false;
};
