/// @file CanvasView: a package screen that fades through its object's canvas group.
#pragma once

#include "packages/pattern/View.h"

namespace platform::ui {
class CanvasGroup;
}

namespace Korvan::Pattern {

/// A View whose Alpha is the CanvasGroup of its object (added when the object has none), and
/// which blocks touches exactly while it is being shown.
class CanvasView : public View {
 public:
  float GetAlpha() const override;
  void SetAlpha(float alpha) override;
  void SetVisibility(bool show) override;

  /// The group, fetched from the object on first use (added when missing); null once the
  /// object is destroyed.
  platform::ui::CanvasGroup* GetCanvasGroup() const;

 protected:
  void OnInitialization(FabricRetailer& retailer) override { (void)retailer; }
  void OnViewModelsReady() override {}
  void DisposeManaged() override {}
  /// Drops the timer and forgets the group.
  void DisposeUnmanaged() override;

 private:
  mutable platform::Ref<platform::ui::CanvasGroup> m_CanvasGroup;
};

}  // namespace Korvan::Pattern
