/// @file HookedNode: tells a swinging hook that the node it holds is gone.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class SwingingHook;

/// Put on a node while a hook holds it. However the node goes (burnt, cleared, removed by a
/// revive), its destruction lets the hook go; the hook's own updates are off while it holds.
class HookedNode : public platform::Component {
 public:
  void OnDestroy() override;

  platform::Ref<SwingingHook> m_Hook;
};
