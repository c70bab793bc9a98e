/// @file Fabric: the one owner of the registry, the attached patches and the bound views.
#pragma once

#include "packages/pattern/FabricPatch.h"
#include "packages/pattern/FabricRetailer.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <vector>

namespace Korvan::Pattern {

class View;

/// Patches register their view models and services here; screens bind here. Reached through
/// FabricFacade.
class Fabric {
 public:
  Fabric() = default;
  Fabric(const Fabric&) = delete;
  Fabric& operator=(const Fabric&) = delete;

  FabricRetailer& Retailer() { return m_Retailer; }

  /// Registers the patch's view models, then its services; false (nothing done) when a patch
  /// of the same class is attached.
  bool AttachPatch(std::shared_ptr<FabricPatch> patch);
  /// Disposes and unregisters the services, then the view models, of the attached patch of
  /// this class, and clears it; false when none is attached.
  bool DettachPatch(const FabricPatch& patch);
  /// A patch of the same exact class is attached.
  bool HasPatchAttached(const FabricPatch& patch) const;

  /// Raises viewAdded, initialises the view and keeps it (once).
  void BindView(View& view);
  void UnbindView(View& view);
  bool HasView(const View& view) const;
  /// The first bound view whose exact class is T, or null.
  template <class T>
  T* GetView() const;
  /// Every bound view that is a T, in binding order.
  template <class T>
  std::vector<T*> GetViews() const;

  /// Each running service's per-frame step, in registration order.
  void Update();
  /// Every service runs exactly while the app has focus.
  void OnApplicationFocus(bool focusStatus);
  /// Detaches every patch (last first), forgets what the registry still holds, disposes every
  /// bound view in binding order.
  void Dispose();

  const std::vector<std::shared_ptr<FabricPatch>>& Patches() const { return m_Patches; }
  const std::vector<View*>& Views() const { return m_Views; }

  platform::Signal<View&> viewAdded;

 private:
  FabricRetailer m_Retailer;
  std::vector<std::shared_ptr<FabricPatch>> m_Patches;
  std::vector<View*> m_Views;
};

template <class T>
T* Fabric::GetView() const {
  for (View* view : m_Views) {
    if (typeid(*view) == typeid(T)) return static_cast<T*>(view);
  }
  return nullptr;
}

template <class T>
std::vector<T*> Fabric::GetViews() const {
  std::vector<T*> views;
  for (View* view : m_Views) {
    if (T* typed = dynamic_cast<T*>(view)) views.push_back(typed);
  }
  return views;
}

}  // namespace Korvan::Pattern
