/// @file Config fields.
#include "packages/data/Config.h"

#include "packages/data/Progress.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Data {

// Describes the two fields configurations share and supplies the plain Progress record for types
// that do not override CreateProgress.
void Config::DescribeFields(platform::FieldList& fields) {
  fields.Add("id", id);
  fields.Add("name", name);
}

std::shared_ptr<Progress> Config::CreateProgress() const { return std::make_shared<Progress>(); }

}  // namespace Korvan::Data
