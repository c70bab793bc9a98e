/// @file AFeverGenerator: a source (or drain) of the fever gauge's energy, as a data asset.
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

class FeverController;

/// A data asset shared by every scene that uses it, so it must leave nothing behind: each
/// InitEvents drops what an earlier one subscribed before subscribing again, and RemoveEvents
/// drops it all. The controller calls InitEvents before its first frame, Tick every frame and
/// RemoveEvents when it goes.
class AFeverGenerator : public platform::DataAsset {
 public:
  /// Stores the controller.
  virtual void InitEvents(FeverController& fever);
  virtual void RemoveEvents();
  virtual void Tick() {}
  /// Subscribes or unsubscribes when that changes what it is.
  void SetActive(bool active);
  bool IsActive() const { return m_Active; }

  platform::Ref<FeverController> m_FeverController;

 protected:
  /// The node manager's validation event, subscribed by the generators that hear it.
  platform::SignalToken m_ValidatedToken;

 private:
  bool m_Active = false;
};
