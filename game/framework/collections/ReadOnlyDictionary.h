#pragma once
// Framework::ReadOnlyDictionary: a read-only view over a dictionary. It does not copy: later
// changes to the wrapped dictionary show through it, so the view must not outlive it. Reads are
// forwarded with the wrapped dictionary's results and failures (a missing key read through the
// indexer throws std::out_of_range); every write throws NotSupportedException
// "This dictionary is read-only" and leaves the data unchanged.

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/framework/collections/NotSupportedException.h"

namespace Framework {

template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<const TKey, TValue>;
    static constexpr const char* kReadOnlyMessage = "This dictionary is read-only";

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary.find(key) != _dictionary.end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }
    const TValue& operator[](const TKey& key) const { return _dictionary.at(key); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const auto& kv : _dictionary) out.push_back(kv.first);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const auto& kv : _dictionary) out.push_back(kv.second);
        return out;
    }
    bool Contains(const std::pair<TKey, TValue>& pair) const {
        auto it = _dictionary.find(pair.first);
        return it != _dictionary.end() && it->second == pair.second;
    }
    // Copies every entry into array from arrayIndex on; throws when the array is too short.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, int arrayIndex) const {
        if (arrayIndex < 0) throw std::out_of_range("arrayIndex");
        if (array.size() - std::min<std::size_t>(array.size(), arrayIndex) < _dictionary.size())
            throw std::invalid_argument(
                "Destination array is not long enough to copy all the items in the collection.");
        std::size_t i = arrayIndex;
        for (const auto& kv : _dictionary) array[i++] = {kv.first, kv.second};
    }
    int Count() const { return static_cast<int>(_dictionary.size()); }
    bool IsReadOnly() const { return true; }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    [[noreturn]] void Add(const TKey&, const TValue&) { Refuse(); }
    [[noreturn]] void Add(const std::pair<TKey, TValue>&) { Refuse(); }
    // The indexer's write.
    [[noreturn]] void Set(const TKey&, const TValue&) { Refuse(); }
    [[noreturn]] bool Remove(const TKey&) { Refuse(); }
    [[noreturn]] bool Remove(const std::pair<TKey, TValue>&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw NotSupportedException(kReadOnlyMessage); }
    const Map& _dictionary;
};

}  // namespace Framework
