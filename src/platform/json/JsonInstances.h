/// @file The nlohmann-json types nearly every file uses, declared as compiled once in
/// JsonInstances.cpp. Without this each file that touches a JSON value compiles its own copy of
/// basic_json and its containers (a third of all object code in an unoptimised build). The
/// precompiled header includes it, so every file sees it; files still include
/// <nlohmann/json.hpp> as usual.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

// Only class templates all of whose members compile for the default json: the mutable
// iter_impl<json> has members that only its const twin may instantiate.
extern template class nlohmann::basic_json<>;
extern template class std::vector<nlohmann::json>;
extern template class std::map<std::string, nlohmann::json, nlohmann::json::default_object_comparator_t>;
extern template class nlohmann::detail::iter_impl<const nlohmann::json>;
extern template class nlohmann::detail::serializer<nlohmann::json>;
