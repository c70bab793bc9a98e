/*
 * Names the structure's tuning fields and corrects bad values in place: OnValidate swaps negatives
 * for fixed defaults and caps the link count, logging each correction.
 */
#include "core/tuning/StructureParams.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

namespace {

template <class T>
void KeepNonNegative(const std::string& path, const char* field, T& value, T fallback) {
  // Zero passes unchanged. NaN fails this comparison too, so a float field holding it also gets
  // the fallback.
  if (value >= T{}) return;
  platform::Log::Error("{}: field '{}' is {}, which cannot be negative; using {}", path, field,
                       value, fallback);
  // Assigned after logging, so the message shows the rejected value.
  value = fallback;
}

}  // namespace

void StructureParams::KeepLinkCountWithinLimit() {
  if (m_MaxLinkCount <= c_MaxLinkCountLimit) return;
  platform::Log::Warning("{}: field 'm_MaxLinkCount' = {} is above {}; using {}", GetPath(),
                         m_MaxLinkCount, c_MaxLinkCountLimit, c_MaxLinkCountLimit);
  m_MaxLinkCount = c_MaxLinkCountLimit;
}

void StructureParams::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_MaxLinkCount", m_MaxLinkCount);
  fields.Add("m_DetectionAngleRange", m_DetectionAngleRange);
  fields.Add("m_MinDistance", m_MinDistance);
  fields.Add("m_MaxDistance", m_MaxDistance);
  fields.Add("m_FixPointDetectionRange", m_FixPointDetectionRange);
  fields.Add("m_MaxDistanceMargin", m_MaxDistanceMargin);
}

void StructureParams::OnValidate() {
  KeepNonNegative(GetPath(), "m_MaxLinkCount", m_MaxLinkCount, 5);
  // Runs after the negative check, so a count of -3 first becomes 5 and that 5 is then held to the
  // limit too.
  KeepLinkCountWithinLimit();
  KeepNonNegative(GetPath(), "m_MinDistance", m_MinDistance, 1.0f);
  KeepNonNegative(GetPath(), "m_MaxDistance", m_MaxDistance, 4.5f);
  KeepNonNegative(GetPath(), "m_FixPointDetectionRange", m_FixPointDetectionRange, 0.75f);
}
