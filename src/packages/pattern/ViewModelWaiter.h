/// @file ViewModelWaiter: how a service or a view waits until the view models it needs are ready.
#pragma once

#include "platform/scene/Signal.h"

#include <functional>
#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Korvan::Pattern {

class FabricRetailer;
class ViewModel;

/// Counts the view models still awaited: each one missing from the registry or not ready
/// counts one. A missing one is taken when the registry adds it, a not-ready one is followed
/// until it is ready; when the count reaches 0 the owner hears it once per arming. Every
/// subscription it holds ends with Clear (or its destruction).
class ViewModelWaiter {
 public:
  using Setter = std::function<void(ViewModel&)>;

  /// `onAdded` hears every view model the registry adds while something is missing (the
  /// owner's OnViewModelAdded); `onAllReady` runs when the count reaches 0.
  void Begin(FabricRetailer& retailer, std::function<void(FabricRetailer&, ViewModel&)> onAdded,
             std::function<void()> onAllReady);
  /// Looks up the view model of exact class `type`; `setter` receives it now or when added.
  void Wait(const std::type_info& type, Setter setter);
  /// After the waits: completes at once when nothing is awaited, else follows the registry.
  void Arm();
  int Count() const { return m_Count; }
  /// Drops every subscription and pending wait.
  void Clear();

 private:
  struct Pending {
    std::type_index type;
    Setter setter;
  };
  void OnAdded(FabricRetailer& retailer, ViewModel& viewModel);
  void Follow(ViewModel& viewModel);
  void OnReadyChanged(ViewModel& viewModel, bool isReady);
  void Complete();

  FabricRetailer* m_Retailer = nullptr;
  std::function<void(FabricRetailer&, ViewModel&)> m_OnAdded;
  std::function<void()> m_OnAllReady;
  std::vector<Pending> m_Missing;
  std::map<const ViewModel*, platform::SignalToken> m_Readiness;
  platform::SignalToken m_AddedToken;
  int m_Count = 0;
  bool m_Armed = false;
};

}  // namespace Korvan::Pattern
