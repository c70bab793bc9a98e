/// @file FabricRetailer: the registry that hands out the packages' services and view models.
#pragma once

#include "packages/pattern/Service.h"
#include "packages/pattern/ViewModel.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Korvan::Pattern {

/// Services and view models in registration order, one per exact class; found by class.
class FabricRetailer {
 public:
  FabricRetailer() = default;
  FabricRetailer(const FabricRetailer&) = delete;
  FabricRetailer& operator=(const FabricRetailer&) = delete;

  /// Initialises the service (which may complete at once), appends it, raises serviceAdded.
  void AddService(std::shared_ptr<Service<>> service);
  /// Ignored when a view model of the same exact class is registered (the first stays);
  /// otherwise initialises it, appends it and raises viewModelAdded.
  void AddViewModel(std::shared_ptr<ViewModel> viewModel);

  /// The first registered service / view model whose exact class is T, or null.
  template <class T>
  T* GetService() const {
    return static_cast<T*>(FindService(typeid(T)));
  }
  template <class T>
  T* GetViewModel() const {
    return static_cast<T*>(FindViewModel(typeid(T)));
  }
  Service<>* FindService(const std::type_info& type) const;
  ViewModel* FindViewModel(const std::type_info& type) const;
  /// A view model of the same exact class is registered.
  bool HasViewModel(const ViewModel& viewModel) const { return FindViewModel(typeid(viewModel)) != nullptr; }
  bool Holds(const Service<>& service) const;
  bool Holds(const ViewModel& viewModel) const;

  /// Takes one out without disposing it; false when it is not registered.
  bool RemoveService(const Service<>& service);
  bool RemoveViewModel(const ViewModel& viewModel);
  /// Forgets everything without disposing anything.
  void Clear();

  const std::vector<std::shared_ptr<Service<>>>& Services() const { return m_Services; }
  const std::vector<std::shared_ptr<ViewModel>>& ViewModels() const { return m_ViewModels; }

  platform::Signal<FabricRetailer&, ViewModel&> viewModelAdded;
  platform::Signal<FabricRetailer&, Service<>&> serviceAdded;

 private:
  std::vector<std::shared_ptr<Service<>>> m_Services;
  std::vector<std::shared_ptr<ViewModel>> m_ViewModels;
};

}  // namespace Korvan::Pattern
