#pragma once
// Framework::WeightedList<T>: items with integer weights; Next() draws one with a probability
// proportional to its weight in constant time (Vose's alias method in integer arithmetic).
// Every change rebuilds the alias tables at once, so a draw never has to.
//
// Weight treatment (every operation that stores a weight, except the bulk constructor):
//   SetWeightToOne       a weight below 1 becomes 1
//   ThrowExceptionOnAdd  a weight of 0 or less throws std::invalid_argument
//                        "Weight cannot be non-positive" and nothing changes
// The bulk Add checks every weight before it appends anything, so a throwing Add leaves the list
// as it was. The bulk constructor keeps weights unchanged; a negative weight there is stored as
// 0 (the item stays in the list and is never drawn, like a weight of 0).
// Scaled weights (w x Count) and the total are 64-bit, so large weights cannot overflow.
// A position outside 0..Count-1 throws std::out_of_range (also the -1 of a missing item).
//
// A draw costs two random numbers (one when all weights are equal).

#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Random.h"
#include "game/framework/collections/WeightErrorHandlingType.h"
#include "game/framework/collections/WeightedListItem.h"
#include "game/framework/text/TypeText.h"

namespace Framework {

template <class T>
class WeightedList {
public:
    explicit WeightedList(engine::RandomStream rand = engine::RandomStream(std::random_device{}()))
        : _rand(rand) {}
    explicit WeightedList(const std::vector<WeightedListItem<T>>& listItems,
                          engine::RandomStream rand = engine::RandomStream(std::random_device{}()))
        : _rand(rand) {
        for (const auto& li : listItems) {
            _list.push_back(li._item);
            _weights.push_back(li._weight < 0 ? 0 : li._weight);
        }
        Recalculate();
    }

    WeightErrorHandlingType BadWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;

    // T's default value when the list is empty.
    T Next() {
        if (_list.empty()) return T{};
        int p = _rand.Range(0, static_cast<int>(_list.size()));
        if (_areAllProbabilitiesIdentical) return _list[p];
        Bits bits{&_rand};
        std::int64_t r = std::uniform_int_distribution<std::int64_t>(0, _totalWeight - 1)(bits);
        return r < _probabilities[p] ? _list[p] : _list[_alias[p]];
    }

    void Add(const T& item, int weight) {
        int w = FixWeight(weight);
        _list.push_back(item);
        _weights.push_back(w);
        Recalculate();
    }
    void Add(const std::vector<WeightedListItem<T>>& listItems) {
        std::vector<int> fixed;
        fixed.reserve(listItems.size());
        for (const auto& li : listItems)
            fixed.push_back(FixWeight(li._weight));  // may throw: nothing added yet
        for (std::size_t i = 0; i < listItems.size(); ++i) {
            _list.push_back(listItems[i]._item);
            _weights.push_back(fixed[i]);
        }
        Recalculate();
    }
    void Insert(int index, const T& item, int weight) {
        if (index < 0 || index > Count()) throw std::out_of_range("index");
        int w = FixWeight(weight);
        _list.insert(_list.begin() + index, item);
        _weights.insert(_weights.begin() + index, w);
        Recalculate();
    }
    void RemoveAt(int index) {
        CheckIndex(index);
        _list.erase(_list.begin() + index);
        _weights.erase(_weights.begin() + index);
        Recalculate();
    }
    void Remove(const T& item) { RemoveAt(IndexOf(item)); }
    void Clear() {
        _list.clear();
        _weights.clear();
        Recalculate();
    }

    void SetWeightAtIndex(int index, int newWeight) {
        CheckIndex(index);
        _weights[index] = FixWeight(newWeight);
        Recalculate();
    }
    void SetWeight(const T& item, int newWeight) { SetWeightAtIndex(IndexOf(item), newWeight); }
    int GetWeightAtIndex(int index) const {
        CheckIndex(index);
        return _weights[index];
    }
    int GetWeightOf(const T& item) const { return GetWeightAtIndex(IndexOf(item)); }

    void SetWeightOfAll(int weight) {
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd && weight <= 0)
            throw std::invalid_argument("Weight cannot be non-positive.");
        int w = FixWeight(weight);
        for (auto& x : _weights) x = w;
        Recalculate();
    }
    // All or nothing: every new weight is worked out (in 64 bits) and checked before one is
    // stored. A sum past the largest int fails with an overflow error in either mode.
    void AddWeightToAll(int weight) { AddToAll(weight); }
    void SubtractWeightFromAll(int weight) { AddToAll(-static_cast<std::int64_t>(weight)); }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _list.size(); ++i)
            if (_list[i] == item) return static_cast<int>(i);
        return -1;
    }

    const T& operator[](int index) const {
        CheckIndex(index);
        return _list[index];
    }
    int Count() const { return static_cast<int>(_list.size()); }
    // A read-only live view of the items.
    const std::vector<T>& Items() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    std::int64_t TotalWeight() const { return _totalWeight; }
    int MinWeight() const { return _minWeight; }
    int MaxWeight() const { return _maxWeight; }

    std::string ToString() const {
        std::string s = "WeightedList<" + TypeDisplayName<T>() +
                        ">: TotalWeight:" + std::to_string(_totalWeight) +
                        ", Min:" + std::to_string(_minWeight) + ", Max:" + std::to_string(_maxWeight) +
                        ", Count:" + std::to_string(Count()) + ", {";
        for (std::size_t i = 0; i < _list.size(); ++i) {
            if (i) s += ", ";
            s += ValueText(_list[i]) + ":" + std::to_string(_weights[i]);
        }
        return s + "}";
    }

    // The alias tables (tests read them to check the invariant).
    const std::vector<std::int64_t>& Probabilities() const { return _probabilities; }
    const std::vector<int>& Alias() const { return _alias; }

private:
    int FixWeight(int weight) const {
        if (weight > 0) return weight;
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd)
            throw std::invalid_argument("Weight cannot be non-positive");
        return 1;
    }
    void AddToAll(std::int64_t delta) {
        const bool strict = BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd;
        const std::string refusal =
            "Subtracting " + std::to_string(-delta) +
            " from all items would set weight to non-positive for at least one element.";
        if (strict && delta + _minWeight <= 0) throw std::invalid_argument(refusal);
        std::vector<int> next;
        next.reserve(_weights.size());
        for (int x : _weights) {
            const std::int64_t sum = static_cast<std::int64_t>(x) + delta;
            if (sum > std::numeric_limits<int>::max())
                throw std::overflow_error(
                    "Adding " + std::to_string(delta) + " to all items would set weight above " +
                    std::to_string(std::numeric_limits<int>::max()) + " for at least one element.");
            if (sum <= 0 && strict) throw std::invalid_argument(refusal);
            next.push_back(sum <= 0 ? 1 : static_cast<int>(sum));
        }
        _weights = std::move(next);
        Recalculate();
    }
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("index");
    }
    // The generator behind _rand, for the 64-bit draw below the total.
    struct Bits {
        engine::RandomStream* s;
        using result_type = std::uint32_t;
        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return 0xffffffffu; }
        result_type operator()() { return s->Next(); }
    };

    void Recalculate() {
        _totalWeight = 0;
        _minWeight = 0;
        _maxWeight = 0;
        _areAllProbabilitiesIdentical = false;
        _alias.clear();
        _probabilities.clear();
        const std::int64_t n = Count();
        std::vector<std::int64_t> scaled;
        scaled.reserve(_weights.size());
        bool first = true;
        for (int w : _weights) {
            if (first) {
                _minWeight = _maxWeight = w;
                first = false;
            } else {
                if (w < _minWeight) _minWeight = w;
                if (w > _maxWeight) _maxWeight = w;
            }
            _totalWeight += w;
            scaled.push_back(static_cast<std::int64_t>(w) * n);
            _alias.push_back(0);
            _probabilities.push_back(0);
        }
        if (_minWeight == _maxWeight) {
            _areAllProbabilitiesIdentical = true;
            return;
        }
        std::vector<int> small, large;
        for (int i = 0; i < n; ++i) (scaled[i] < _totalWeight ? small : large).push_back(i);
        while (!small.empty() && !large.empty()) {
            int s = small.back();
            small.pop_back();
            int g = large.back();
            large.pop_back();
            _probabilities[s] = scaled[s];
            _alias[s] = g;
            scaled[g] = scaled[g] + scaled[s] - _totalWeight;
            (scaled[g] < _totalWeight ? small : large).push_back(g);
        }
        for (int g : large) _probabilities[g] = _totalWeight;
    }

    std::vector<T> _list;
    std::vector<int> _weights;
    std::vector<std::int64_t> _probabilities;
    std::vector<int> _alias;
    engine::RandomStream _rand;
    std::int64_t _totalWeight = 0;
    bool _areAllProbabilitiesIdentical = false;
    int _minWeight = 0;
    int _maxWeight = 0;
};

}  // namespace Framework
