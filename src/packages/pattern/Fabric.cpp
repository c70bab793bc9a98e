/// @file Fabric: attaching, binding, the frame step and disposal.
#include "packages/pattern/Fabric.h"

#include "packages/pattern/View.h"

#include <algorithm>

namespace Korvan::Pattern {

bool Fabric::AttachPatch(std::shared_ptr<FabricPatch> patch) {
  if (patch == nullptr || HasPatchAttached(*patch)) return false;
  for (const auto& viewModel : patch->ViewModels()) m_Retailer.AddViewModel(viewModel);
  for (const auto& service : patch->Services()) m_Retailer.AddService(service);
  m_Patches.push_back(std::move(patch));
  return true;
}

bool Fabric::DettachPatch(const FabricPatch& patch) {
  const auto found = std::find_if(m_Patches.begin(), m_Patches.end(),
                                  [&](const auto& attached) { return typeid(*attached) == typeid(patch); });
  if (found == m_Patches.end()) return false;
  const std::shared_ptr<FabricPatch> attached = *found;
  for (const auto& service : attached->Services()) {
    if (!m_Retailer.Holds(*service)) continue;
    service->Dispose();
    m_Retailer.RemoveService(*service);
  }
  for (const auto& viewModel : attached->ViewModels()) {
    if (!m_Retailer.Holds(*viewModel)) continue;
    viewModel->Dispose();
    m_Retailer.RemoveViewModel(*viewModel);
  }
  std::erase(m_Patches, attached);
  attached->Clear();
  return true;
}

bool Fabric::HasPatchAttached(const FabricPatch& patch) const {
  return std::any_of(m_Patches.begin(), m_Patches.end(),
                     [&](const auto& attached) { return typeid(*attached) == typeid(patch); });
}

void Fabric::BindView(View& view) {
  if (HasView(view) || view.IsDisposed()) return;
  viewAdded.Invoke(view);
  view.Initialize(m_Retailer);
  // A view may be disposed (or destroyed) by its own initialisation; such a view stays unbound.
  if (!view.IsDisposed() && !view.IsDestroyed() && !HasView(view)) m_Views.push_back(&view);
}

void Fabric::UnbindView(View& view) { std::erase(m_Views, &view); }

bool Fabric::HasView(const View& view) const {
  return std::find(m_Views.begin(), m_Views.end(), &view) != m_Views.end();
}

void Fabric::Update() {
  // A step may register or drop services: walk the ones registered now.
  const std::vector<std::shared_ptr<Service<>>> services = m_Retailer.Services();
  for (const auto& service : services) {
    if (service->IsRunning() && !service->IsDisposed()) service->Update();
  }
}

void Fabric::OnApplicationFocus(bool focusStatus) {
  const std::vector<std::shared_ptr<Service<>>> services = m_Retailer.Services();
  for (const auto& service : services) service->SetRunning(focusStatus);
}

void Fabric::Dispose() {
  // Views may still reach their view models and services while they are disposed below:
  // keep those alive (disposed) until then.
  const std::vector<std::shared_ptr<Service<>>> services = m_Retailer.Services();
  const std::vector<std::shared_ptr<ViewModel>> viewModels = m_Retailer.ViewModels();
  while (!m_Patches.empty()) DettachPatch(*m_Patches.back());
  m_Retailer.Clear();
  // Each disposal unbinds its view from m_Views: walk a copy, or every other view is skipped.
  const std::vector<View*> views = m_Views;
  for (View* view : views) view->Dispose();
  m_Views.clear();
}

}  // namespace Korvan::Pattern
