/// @file Progress: the stored form through the field list.
#include "packages/data/Progress.h"

#include "packages/data/Config.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Data {

void Progress::DescribeFields(platform::FieldList& fields) { (void)fields; }

// Keeps only the id, not the configuration itself. A derived record that overrides this still has
// to set configId, because DataStore::ConfigOf finds the configuration through it.
void Progress::SetConfig(const Config& config) { configId = config.id; }

nlohmann::json Progress::ToJson() const { return platform::FieldList::ToJson(*this); }

void Progress::FromJson(const nlohmann::json& json, std::string_view where) {
  platform::FieldContext context;
  context.where = where;
  platform::FieldList::FromJson(*this, json, context);
}

}  // namespace Korvan::Data
