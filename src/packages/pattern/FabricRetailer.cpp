/// @file FabricRetailer registration and look-ups.
#include "packages/pattern/FabricRetailer.h"

#include <algorithm>

namespace Korvan::Pattern {

// Registers services and view models and finds them again by exact class. Each is initialised
// before it is appended, so it is not yet in the list during its own Initialize, but it is there
// when listeners hear the added signal. Look-ups walk a list from the front and return plain
// pointers, while shared pointers keep the ownership; Holds and the removals compare addresses
// instead of classes.
void FabricRetailer::AddService(std::shared_ptr<Service<>> service) {
  if (service == nullptr) return;
  service->Initialize(*this);
  m_Services.push_back(service);
  serviceAdded.Invoke(*this, *service);
}

void FabricRetailer::AddViewModel(std::shared_ptr<ViewModel> viewModel) {
  if (viewModel == nullptr || HasViewModel(*viewModel)) return;
  viewModel->Initialize();
  m_ViewModels.push_back(viewModel);
  viewModelAdded.Invoke(*this, *viewModel);
}

Service<>* FabricRetailer::FindService(const std::type_info& type) const {
  for (const auto& service : m_Services) {
    // typeid of the dereferenced object gives its run-time class, so asking for a base class does
    // not find a derived one.
    if (typeid(*service) == type) return service.get();
  }
  return nullptr;
}

ViewModel* FabricRetailer::FindViewModel(const std::type_info& type) const {
  for (const auto& viewModel : m_ViewModels) {
    if (typeid(*viewModel) == type) return viewModel.get();
  }
  return nullptr;
}

bool FabricRetailer::Holds(const Service<>& service) const {
  return std::any_of(m_Services.begin(), m_Services.end(), [&](const auto& held) { return held.get() == &service; });
}

bool FabricRetailer::Holds(const ViewModel& viewModel) const {
  return std::any_of(m_ViewModels.begin(), m_ViewModels.end(),
                     [&](const auto& held) { return held.get() == &viewModel; });
}

bool FabricRetailer::RemoveService(const Service<>& service) {
  return std::erase_if(m_Services, [&](const auto& held) { return held.get() == &service; }) > 0;
}

bool FabricRetailer::RemoveViewModel(const ViewModel& viewModel) {
  return std::erase_if(m_ViewModels, [&](const auto& held) { return held.get() == &viewModel; }) > 0;
}

void FabricRetailer::Clear() {
  m_Services.clear();
  m_ViewModels.clear();
}

}  // namespace Korvan::Pattern
