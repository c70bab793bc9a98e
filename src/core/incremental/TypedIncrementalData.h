/// @file TypedIncrementalData: one entry of an upgrade configuration.
#pragma once

#include "core/incremental/EIncrementalDataType.h"
#include "packages/incremental/IncrementalData.h"

#include <memory>

namespace platform {
class FieldList;
}

/// An upgrade kind and the record that serves it.
struct TypedIncrementalData {
  EIncrementalDataType type = EIncrementalDataType::STARTPIN;
  std::shared_ptr<IncrementalFramework::IncrementalData> data;

  void DescribeFields(platform::FieldList& fields);
};
