/*
 * Holds one key and value as owned strings, with the free functions that nlohmann::json finds by
 * argument-dependent lookup to convert an entry.
 */
#pragma once
// Framework::KeyValuePair: one string entry of a DictionaryWrapper.

#include <nlohmann/json.hpp>

#include <string>

namespace Framework {

struct KeyValuePair {
    KeyValuePair() = default;
    KeyValuePair(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    std::string Value;
};

void to_json(nlohmann::ordered_json& j, const KeyValuePair& p);
void from_json(const nlohmann::ordered_json& j, KeyValuePair& p);

}  // namespace Framework
