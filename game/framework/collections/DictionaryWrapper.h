#pragma once
// Framework::DictionaryWrapper: a string dictionary as a list of entries, in the dictionary's
// enumeration order, so that it can be written as JSON ({"Items":[{"Key":..,"Value":..},..]}).

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/framework/collections/KeyValuePair.h"

namespace Framework {

struct DictionaryWrapper {
    DictionaryWrapper() = default;
    template <class Map>
    explicit DictionaryWrapper(const Map& dictionary) {
        for (const auto& kv : dictionary) Items.emplace_back(kv.first, kv.second);
    }
    std::vector<KeyValuePair> Items;

    std::string ToJson() const;
};

void to_json(nlohmann::ordered_json& j, const DictionaryWrapper& w);

}  // namespace Framework
