/// @file Database fields.
#include "packages/data/Database.h"

#include "platform/scene/FieldList.h"

namespace Korvan::Data {

void Database::DescribeFields(platform::FieldList& fields) { fields.Add("configs", configs); }

}  // namespace Korvan::Data
