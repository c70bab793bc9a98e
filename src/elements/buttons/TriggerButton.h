/// @file TriggerButton: a zone pressed by what enters it.
#pragma once

#include "elements/buttons/MecanismButton.h"
#include "platform/physics/layers/LayerMask.h"

namespace platform {
class Collider2D;
}

/// Sits on a trigger collider. A collider on a layer of m_Filter entering presses it; leaving
/// releases it at once, or, with m_ReleaseOnlyWhenEmtpy, once nothing it counted is left inside.
/// What was destroyed inside counts as gone.
class TriggerButton : public MecanismButton {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

  platform::LayerMask m_Filter = platform::LayerMask::Everything();
  bool m_ReleaseOnlyWhenEmtpy = true;
  std::vector<platform::Ref<platform::Collider2D>> m_EnteredObjects;

 private:
  bool Counts(const platform::Collider2D& collider) const;
  void Left(const platform::Collider2D* collider);
};
