/*
 * Lists an entry's two fields under the names used for them in data.
 */
#include "core/incremental/TypedIncrementalData.h"

#include "platform/assets/AssetField.h"
#include "platform/scene/FieldList.h"

void TypedIncrementalData::DescribeFields(platform::FieldList& fields) {
  fields.Add("type", type);
  fields.Add("data", data);
}
