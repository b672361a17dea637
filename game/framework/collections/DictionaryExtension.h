#pragma once
// Framework::DictionaryExtension: lookups on any dictionary (a map-like container of key-value
// pairs), in its enumeration order.

#include <vector>

namespace Framework {

struct DictionaryExtension {
    // True when the dictionary is absent or has no entries.
    template <class Map>
    static bool IsNullOrEmpty(const Map* dictionary) {
        return dictionary == nullptr || dictionary->empty();
    }
    // Every key whose value equals value, in enumeration order; empty when there is none.
    template <class Map, class V>
    static std::vector<typename Map::key_type> GetKeysByValue(const Map& dictionary, const V& value) {
        std::vector<typename Map::key_type> keys;
        for (const auto& kv : dictionary)
            if (kv.second == value) keys.push_back(kv.first);
        return keys;
    }
    // The first key whose value equals value; false and the key type's default when none does.
    template <class Map, class V>
    static bool TryGetKeyByValue(const Map& dictionary, const V& value, typename Map::key_type& key) {
        for (const auto& kv : dictionary)
            if (kv.second == value) {
                key = kv.first;
                return true;
            }
        key = typename Map::key_type{};
        return false;
    }
};

}  // namespace Framework
