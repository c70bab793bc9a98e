/// @file SelfAnalyticsManager: the game's own design events for upgrade purchases and landmarks.
#pragma once

#include "core/singletons/SingletonMB.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace IncrementalFramework {
class IncrementalData;
}
struct Landmark;

/// Reports each purchase of the listed upgrade records as "Incremental:<record>:<step, three
/// digits>" and each newly reached landmark as "Landmark:<metres, four digits>m_<id>", design
/// events without a value.
class SelfAnalyticsManager : public SingletonMB<SelfAnalyticsManager> {
 public:
  /// The landmark system's event: the system (as a component), the landmark, whether it was
  /// reached for the first time, whether it lies below the level's end height. Declared here,
  /// below the landmark system, so that the analytics can listen to it; the landmark system
  /// raises it for every landmark at or below the height it checks.
  using LandmarkReached = platform::Signal<platform::Component*, const Landmark&, bool, bool>;
  static LandmarkReached& onLandmarkReached();

  /// Listens to every listed record and to the landmarks.
  void Awake() override;
  void OnDestroySpecific() override;
  void DescribeFields(platform::FieldList& fields) override;

  void OnInstanceIncremented(IncrementalFramework::IncrementalData& sender);
  void OnLandmarkReached(platform::Component* landmarkSystem, const Landmark& landmark, bool isNew,
                         bool isBeforeEndHeight);

  /// "Incremental:StartPin:007" for record StartPin at step 7.
  static std::string IncrementalEventName(const IncrementalFramework::IncrementalData& record);
  /// "Landmark:0150m_<id>" for a landmark at 150.7 m.
  static std::string LandmarkEventName(const Landmark& landmark);

  /// The upgrade records whose purchases are reported.
  std::vector<std::shared_ptr<IncrementalFramework::IncrementalData>> m_IncrementalDataList;

 private:
  std::vector<platform::SignalToken> m_Subscriptions;
};
