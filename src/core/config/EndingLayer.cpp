/*
 * Hands out a band's sky objects at random, either from a bag that shrinks with each draw or
 * straight from the full list. Initialize copies the authored list into the bag, and the bag draw
 * refills it from the same list, so skyObjects itself is not changed by drawing.
 */
#include "core/config/EndingLayer.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/FieldList.h"

void EndingLayer::DescribeFields(platform::FieldList& fields) {
  fields.Add("name", name);
  fields.Add("minHeightResolution", minHeightResolution);
  fields.Add("maxHeightResolution", maxHeightResolution);
  fields.Add("minHeightMeter", minHeightMeter);
  fields.Add("maxHeightMeter", maxHeightMeter);
  fields.Add("chunkMargin", chunkMargin);
  fields.Add("skyObjects", skyObjects);
}

void EndingLayer::Initialize() { remainingSkyObjects = skyObjects; }

std::shared_ptr<platform::SceneObject> EndingLayer::GetRandomAvailableSkyObject() {
  // Covers a draw made before Initialize; if the bag is still empty afterwards, the band has
  // nothing authored.
  if (remainingSkyObjects.empty()) remainingSkyObjects = skyObjects;
  if (remainingSkyObjects.empty()) {
    platform::Log::Error("Ending layer '{}' has no sky objects to draw: every band needs one", name);
    return nullptr;
  }
  const int index = platform::Random::Range(0, static_cast<int>(remainingSkyObjects.size()));
  TemplateAsset drawn = remainingSkyObjects[static_cast<std::size_t>(index)];
  remainingSkyObjects.erase(remainingSkyObjects.begin() + index);
  // Refilled right after the last draw, so with three objects the fourth draw may repeat the
  // third.
  if (remainingSkyObjects.empty()) remainingSkyObjects = skyObjects;
  return drawn.m_Object;
}

std::shared_ptr<platform::SceneObject> EndingLayer::GetRandomSkyObject() const {
  if (skyObjects.empty()) {
    platform::Log::Error("Ending layer '{}' has no sky objects to draw: every band needs one", name);
    return nullptr;
  }
  const int index = platform::Random::Range(0, static_cast<int>(skyObjects.size()));
  return skyObjects[static_cast<std::size_t>(index)].m_Object;
}
