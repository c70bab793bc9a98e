/// @file FabricPatch: what one feature brings to the fabric: its view models and services.
#pragma once

#include "packages/pattern/Service.h"
#include "packages/pattern/ViewModel.h"

#include <memory>
#include <vector>

namespace Korvan::Pattern {

/// A feature's bundle. Make patches with Create<P>(), which fills them (FillCollections); the
/// fabric registers the view models first, then the services, each in the order added.
class FabricPatch {
 public:
  virtual ~FabricPatch() = default;

  template <class P>
  static std::shared_ptr<P> Create() {
    auto patch = std::make_shared<P>();
    static_cast<FabricPatch&>(*patch).FillCollections();
    return patch;
  }

  const std::vector<std::shared_ptr<ViewModel>>& ViewModels() const { return m_ViewModels; }
  const std::vector<std::shared_ptr<Service<>>>& Services() const { return m_Services; }
  /// Empties both lists.
  void Clear();

 protected:
  virtual void FillCollections() = 0;
  void Add(std::shared_ptr<ViewModel> viewModel) { m_ViewModels.push_back(std::move(viewModel)); }
  void Add(std::shared_ptr<Service<>> service) { m_Services.push_back(std::move(service)); }

 private:
  std::vector<std::shared_ptr<ViewModel>> m_ViewModels;
  std::vector<std::shared_ptr<Service<>>> m_Services;
};

}  // namespace Korvan::Pattern
