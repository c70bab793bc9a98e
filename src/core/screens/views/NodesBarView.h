/// @file NodesBarView: the bar showing the node supply during play.
#pragma once

#include "core/screens/View.h"
#include "core/screens/views/NodesBar.h"
#include "platform/scene/Ref.h"

/// Screen singleton: the bar showing the node supply during play, shown with the in-game
/// screen. The level manager adds and spends through its bar (m_NodesBar).
class NodesBarView : public View<NodesBarView> {
 public:
  /// Builds the bar, then starts hidden.
  void Awake() override;
  /// Hides the screen's placeholder title, then fades in.
  void Show() override;

  platform::Ref<NodesBar> m_NodesBar;
};
