#pragma once
// Framework::IListExtension: operations on any list (std::vector). Random positions come from the
// engine's shared generator (engine::Random, integer form: minimum inclusive, maximum exclusive).
// An empty list has no random item: RandomItem and RemoveRandom throw std::out_of_range.

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/time/Random.h"

namespace Framework {

struct IListExtension {
    template <class T>
    static void Swap(std::vector<T>& list, int i, int j) {
        std::swap(list.at(i), list.at(j));
    }
    // Each position i, from the first to the last, swaps with a position drawn from i to the last.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) Swap(list, i, engine::Random::Range(i, n));
    }
    template <class T>
    static T& RandomItem(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[engine::Random::Range(0, static_cast<int>(list.size()))];
    }
    template <class T>
    static T RemoveRandom(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        int i = engine::Random::Range(0, static_cast<int>(list.size()));
        T item = std::move(list[i]);
        list.erase(list.begin() + i);
        return item;
    }
    template <class T>
    static bool IsNull(const std::vector<T>* list) {
        return list == nullptr;
    }
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsIndexOutOfList(const std::vector<T>& list, int index) {
        return index < 0 || index >= static_cast<int>(list.size());
    }
};

}  // namespace Framework
