/*
 * Compiles the one shared copy of each JSON template the header declares extern; the two lists
 * must match.
 */
#include "platform/json/JsonInstances.h"

template class nlohmann::basic_json<>;
template class std::vector<nlohmann::json>;
template class std::map<std::string, nlohmann::json, nlohmann::json::default_object_comparator_t>;
template class nlohmann::detail::iter_impl<const nlohmann::json>;
template class nlohmann::detail::serializer<nlohmann::json>;
