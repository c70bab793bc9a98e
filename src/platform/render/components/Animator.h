/// @file Animator: the named flags and triggers an object's animation reads.
#pragma once

#include "platform/scene/Component.h"

#include <set>
#include <string>
#include <string_view>

namespace platform {

/// Holds an object's animation parameters: flags that stay as set, and triggers that stay set
/// until the animation consumes them (or they are reset). Animation clips that read them are
/// content that comes with the first animated object; until then the parameters are what game
/// code and tests see.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value);
  /// False for a flag never set.
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  /// True once if the trigger was set, clearing it: how an animation takes a trigger.
  bool ConsumeTrigger(std::string_view name);

 private:
  std::set<std::string, std::less<>> m_Flags;
  std::set<std::string, std::less<>> m_Triggers;
};

}  // namespace platform
