#pragma once
// SlotTable<T>: a generational table of pointers, addressed by packed ids (generation << 32 |
// slot). An id resolves to its value until the value is removed; a reused slot has a new
// generation, so an old id never names the new value. Slot 0 is never used: id 0 is "none".
// The objects and the running tasks are held this way (see SlotIndex for the rules).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/SlotIndex.h"

namespace engine {

template <class T>
class SlotTable {
public:
    using Id = std::uint64_t;

    SlotTable() : _values(1, nullptr) {}

    Id Add(T* value) {
        std::uint32_t slot = _index.Acquire();
        if (slot >= _values.size()) _values.resize(slot + 1, nullptr);
        _values[slot] = value;
        ++_live;
        return SlotIndex::Pack(slot, _index.Generation(slot));
    }
    // Removes the value of a live id (from the value's own destruction).
    void Remove(Id id) {
        std::uint32_t slot = SlotIndex::SlotOf(id);
        _values[slot] = nullptr;
        _index.Remove(slot);
        --_live;
    }
    // The value of `id`, or null when it was removed (or never was).
    T* Get(Id id) const {
        if (id == 0) return nullptr;
        std::uint32_t slot = SlotIndex::SlotOf(id);
        return _index.Matches(slot, SlotIndex::GenerationOf(id)) ? _values[slot] : nullptr;
    }
    std::size_t Live() const { return _live; }
    // Every value present, in slot order. `f` must not add or remove.
    template <class F>
    void ForEach(F&& f) const {
        for (T* v : _values)
            if (v) f(v);
    }

private:
    SlotIndex _index{1};
    std::vector<T*> _values;
    std::size_t _live = 0;
};

}  // namespace engine
