#pragma once
// An item and its weight, to pass several into a WeightedList at once.

#include <utility>

namespace Framework {

template <class T>
struct WeightedListItem {
    WeightedListItem(T item, int weight) : _item(std::move(item)), _weight(weight) {}
    T _item;
    int _weight;
};

}  // namespace Framework
