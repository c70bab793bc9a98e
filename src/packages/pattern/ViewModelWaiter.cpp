/// @file ViewModelWaiter: counting, following and completing.
#include "packages/pattern/ViewModelWaiter.h"

#include "packages/pattern/FabricRetailer.h"
#include "packages/pattern/ViewModel.h"

namespace Korvan::Pattern {

// Tracks what an owner still waits for, in the order Begin, the Wait calls, then Arm. m_Count
// covers both missing and unready view models, while m_Missing holds just the absent ones.
// Registry additions and readiness changes lower the count, and at 0 with nothing missing Complete
// calls the owner.
void ViewModelWaiter::Begin(FabricRetailer& retailer, std::function<void(FabricRetailer&, ViewModel&)> onAdded,
                            std::function<void()> onAllReady) {
  Clear();
  m_Retailer = &retailer;
  m_OnAdded = std::move(onAdded);
  m_OnAllReady = std::move(onAllReady);
}

void ViewModelWaiter::Wait(const std::type_info& type, Setter setter) {
  if (m_Retailer == nullptr) return;
  ViewModel* found = m_Retailer->FindViewModel(type);
  if (found == nullptr) {
    ++m_Count;
    m_Missing.push_back({std::type_index(type), std::move(setter)});
    return;
  }
  if (setter) setter(*found);
  if (!found->IsReady()) {
    ++m_Count;
    Follow(*found);
  }
}

void ViewModelWaiter::Arm() {
  if (m_Retailer == nullptr) return;
  m_Armed = true;
  if (m_Count == 0) {
    Complete();
    return;
  }
  m_AddedToken = m_Retailer->viewModelAdded.Subscribe(
      [this](FabricRetailer& retailer, ViewModel& viewModel) { OnAdded(retailer, viewModel); });
}

void ViewModelWaiter::Clear() {
  m_Missing.clear();
  m_Readiness.clear();
  m_AddedToken.Reset();
  m_Count = 0;
  m_Armed = false;
}

void ViewModelWaiter::OnAdded(FabricRetailer& retailer, ViewModel& viewModel) {
  // The owner hears of the addition before the setter fills its slot.
  if (m_OnAdded) m_OnAdded(retailer, viewModel);
  for (auto it = m_Missing.begin(); it != m_Missing.end();) {
    if (it->type != std::type_index(typeid(viewModel))) {
      ++it;
      continue;
    }
    // Moved out first, since erasing destroys the entry that holds it.
    Setter setter = std::move(it->setter);
    it = m_Missing.erase(it);
    if (setter) setter(viewModel);
    if (viewModel.IsReady()) {
      --m_Count;
    } else {
      // The count stays, as the wait passes from missing to not ready. With two missing, one
      // arriving ready and one not, it goes from 2 to 1 and reaches 0 on the later readiness
      // change.
      Follow(viewModel);
    }
  }
  if (m_Count == 0 && m_Missing.empty()) {
    m_AddedToken.Reset();
    Complete();
  }
}

void ViewModelWaiter::Follow(ViewModel& viewModel) {
  if (m_Readiness.contains(&viewModel)) return;
  m_Readiness[&viewModel] = viewModel.SubscribeReadyStateChanged(
      [this](ViewModel& changed, bool isReady) { OnReadyChanged(changed, isReady); });
}

void ViewModelWaiter::OnReadyChanged(ViewModel& viewModel, bool isReady) {
  if (!isReady) {
    if (m_Count == 0) Complete();
    return;
  }
  m_Readiness.erase(&viewModel);
  if (m_Count > 0 && --m_Count == 0 && m_Missing.empty()) {
    m_AddedToken.Reset();
    Complete();
  }
}

void ViewModelWaiter::Complete() {
  // A view model may become ready between Wait and Arm; the call is then held back until Arm finds
  // the count at 0.
  if (!m_Armed || !m_OnAllReady) return;
  m_OnAllReady();
}

}  // namespace Korvan::Pattern
