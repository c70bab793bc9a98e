/// @file MissionView: set-up, showing, collecting and going.
#include "packages/meta/missions/MissionView.h"

#include "packages/meta/collectibles/CollectibleFxService.h"
#include "packages/meta/missions/MissionViewModel.h"
#include "packages/pattern/FabricRetailer.h"
#include "platform/log/Log.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/text/Label.h"

namespace Korvan::Meta::Missions {

// Puts one mission on screen and leads it from set-up to payment and removal. Whichever comes
// last, the ready view model or the call that names a mission, triggers SetUp, which ties the
// mission's signals to Refresh and OnGoalReached. Collect has the view model pay, plays the
// effects and leaves the ending to Destroy, which hands the view to the view model for disposal.
// m_Mission and m_MissionId together tell whether the mission is stored yet, and m_Destroying
// keeps Destroy from running twice.
void MissionView::DescribeFields(platform::FieldList& fields) {
  CanvasView::DescribeFields(fields);
  fields.Add("m_Title", m_Title);
  fields.Add("m_Description", m_Description);
  fields.Add("m_Value", m_Value);
  fields.Add("m_Progress", m_Progress);
  fields.Add("m_Reward", m_Reward);
  fields.Add("m_CollectButton", m_CollectButton);
  fields.Add("m_RootButton", m_RootButton);
}

void MissionView::Awake() {
  m_Visibility = Pattern::Visibility::Hidden;
  ShowCollectButton(false);
  if (platform::ui::Button* button = m_CollectButton.Get()) Keep(button->onClick.Subscribe([this] { Collect(); }));
}

void MissionView::OnInitialization(Pattern::FabricRetailer& retailer) {
  WaitViewModel(m_ViewModel);
  m_FxService = retailer.GetService<Collectibles::CollectibleFxService>();
}

void MissionView::OnViewModelsReady() { SetUp(); }

void MissionView::CreateMission(const std::string& title, float goalValue, const std::string& description,
                                float baseValue) {
  CreateMission(std::make_shared<Mission>(title, goalValue, description, baseValue));
}

void MissionView::CreateMission(std::shared_ptr<Mission> mission) {
  m_Mission = std::move(mission);
  // Id 0 beside a mission tells SetUp to store it; without a ready board that waits for
  // OnViewModelsReady.
  m_MissionId = 0;
  if (m_ViewModel != nullptr && m_ViewModel->IsReady()) SetUp();
}

void MissionView::AssignMission(int missionId) {
  // No mission beside an id tells SetUp to look it up on the board.
  m_Mission = nullptr;
  m_MissionId = missionId;
  if (m_ViewModel != nullptr && m_ViewModel->IsReady()) SetUp();
}

void MissionView::SetUp() {
  if (m_ViewModel == nullptr || IsDisposed()) return;
  if (m_Mission != nullptr && m_MissionId == 0) {
    // The board may give the mission another id, so the returned one is kept.
    m_MissionId = m_ViewModel->AddNewMission(m_Mission);
  } else if (m_Mission == nullptr && m_MissionId != 0) {
    m_Mission = m_ViewModel->FindMission(m_MissionId);
    if (m_Mission == nullptr) {
      platform::Log::Warning("Missions: '{}' shows mission {}, which is not on the board", gameObject().GetName(),
                             m_MissionId);
      return;
    }
  }
  if (m_Mission == nullptr) return;
  m_MissionGoalToken = m_Mission->onGoaldReached.Subscribe([this](Mission&) { OnGoalReached(); });
  m_MissionValueToken = m_Mission->valueChanged.Subscribe([this](Mission&) { Refresh(); });
  m_CollectState = false;
  ShowCollectButton(false);
  Refresh();
  // A mission may have reached its goal before this view subscribed, so the state is taken from
  // its value here.
  if (m_Mission->IsGoalReached()) OnGoalReached();
  if (m_FxService != nullptr) m_FxService->RegisterSource(this);
  SetVisibility(true);
}

// Can run more than once for one mission, as AddValue raises the goal signal again at the goal;
// MissionCompleted then repeats too.
void MissionView::OnGoalReached() {
  m_CollectState = true;
  ShowCollectButton(true);
  MissionCompleted.Invoke(*this);
}

void MissionView::Refresh() {
  if (m_Mission == nullptr) return;
  if (platform::ui::Label* title = m_Title.Get()) title->SetText(m_Mission->Title());
  if (platform::ui::Label* description = m_Description.Get()) description->SetText(m_Mission->Description());
  if (platform::ui::Label* value = m_Value.Get()) value->SetText(m_Mission->ValueText());
  if (platform::ui::Image* progress = m_Progress.Get()) progress->m_FillAmount = m_Mission->GetProgressValue();
  platform::ui::Image* reward = m_Reward.Get();
  const Collectibles::Collectible* pick = m_ViewModel != nullptr ? m_ViewModel->RewardPick() : nullptr;
  if (reward != nullptr && pick != nullptr) {
    const Collectibles::DisplayInfo display = pick->Display();
    reward->m_Sprite = display.sprite;
    reward->SetColor(display.color);
  }
}

void MissionView::ShowCollectButton(bool shown) {
  if (platform::ui::Button* button = m_CollectButton.Get()) button->gameObject().SetActive(shown);
}

void MissionView::AddToValue(float value) {
  if (m_Mission != nullptr) m_Mission->AddValue(value);
}

void MissionView::Complete() {
  if (m_Mission != nullptr) m_Mission->ForceGoalReached();
}

void MissionView::Reset() {
  if (m_Mission == nullptr) return;
  m_Mission->Reset();
  // Mission::Reset raises only valueChanged, which refreshes the texts and the bar, so the collect
  // state has to be cleared here.
  m_CollectState = false;
  ShowCollectButton(false);
}

void MissionView::Collect() {
  if (m_ViewModel == nullptr || m_Mission == nullptr || m_Destroying || IsDisposed()) return;
  // Read before the payment, so the effect shows the pick on offer at that moment.
  Collectibles::Collectible* pick = m_ViewModel->RewardPick();
  if (m_FxService != nullptr) {
    // Subscribed before paying, so a completion during the payment is heard; a refused payment
    // drops the subscription and leaves the view in place.
    m_EffectsToken = m_FxService->allCollectFXCompleted.Subscribe([this] {
      m_EffectsToken.Reset();
      Destroy();
    });
  }
  if (!m_ViewModel->Collect(m_MissionId)) {
    m_EffectsToken.Reset();
    return;
  }
  MissionCollected.Invoke(*this);
  platform::Transform* origin = m_RootButton.Get() != nullptr ? m_RootButton.Get() : &transform();
  // Listeners to the signals raised so far may have destroyed the view, hence the second look at
  // m_Destroying.
  if (m_FxService != nullptr && pick != nullptr && !m_Destroying) m_FxService->Play(*pick, 1, origin);
  // With no effect in flight there is no completion to wait for, so the view ends here.
  if (m_FxService == nullptr || m_FxService->FxCount() == 0) Destroy();
}

void MissionView::Destroy() {
  if (m_Destroying || IsDisposed()) return;
  m_Destroying = true;
  if (m_FxService != nullptr) m_FxService->UnregisterSource(this);
  SetVisibility(false);
  if (m_ViewModel == nullptr) return;
  m_ViewModel->DestroyView(*this);
  MissionDeleted.Invoke(*this);
}

void MissionView::DisposeManaged() {
  // The mission is shared and may outlive the view, while its handlers capture this view, so they
  // must be released.
  m_MissionGoalToken.Reset();
  m_MissionValueToken.Reset();
  m_EffectsToken.Reset();
  if (m_FxService != nullptr) m_FxService->UnregisterSource(this);
  m_FxService = nullptr;
  if (!IsDestroyed()) platform::Destroy(gameObject());
}

}  // namespace Korvan::Meta::Missions
