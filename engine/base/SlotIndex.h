#pragma once
// SlotIndex: the slots and generations of a generational table whose rows live elsewhere (the
// object and task tables through SlotTable, the tween manager's parallel arrays). A handle is a
// (slot, generation) pair; it matches while the slot's generation is unchanged.
//
//  - Acquire hands out the most recently released slot, else appends one (Size grows: the owner
//    grows its rows to match). A new slot starts at generation 1, so generation 0 never matches.
//  - Retire bumps the slot's generation (skipping 0): every handle to it stops matching at once.
//  - Release makes a retired slot available again. Retire and Release are apart so that a row
//    can die at once but keep its storage until its owner is done with it.
//
// Slots below `firstSlot` are never handed out (1 keeps slot 0 free, so a packed id 0 is "none").

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SlotIndex {
public:
    explicit SlotIndex(std::uint32_t firstSlot = 0) : _firstSlot(firstSlot), _generations(firstSlot, 0) {}

    // Inline: the tween manager creates and kills tens of thousands of tweens a frame at worst.
    std::uint32_t Acquire() {
        if (!_released.empty()) {
            std::uint32_t slot = _released.back();
            _released.pop_back();
            return slot;
        }
        _generations.push_back(1);
        return static_cast<std::uint32_t>(_generations.size() - 1);
    }
    void Retire(std::uint32_t slot) {
        if (++_generations[slot] == 0) _generations[slot] = 1;
    }
    void Release(std::uint32_t slot) { _released.push_back(slot); }
    // Retire and Release at once.
    void Remove(std::uint32_t slot) {
        Retire(slot);
        Release(slot);
    }

    std::uint32_t Generation(std::uint32_t slot) const { return _generations[slot]; }
    bool Matches(std::uint32_t slot, std::uint32_t generation) const {
        return slot < _generations.size() && _generations[slot] == generation;
    }
    // Slots handed out so far (released ones included): rows the owner keeps.
    std::uint32_t Size() const { return static_cast<std::uint32_t>(_generations.size()); }
    bool HasReleased() const { return !_released.empty(); }
    // Forgets every slot: the next Acquire starts over at generation 1.
    void Clear() {
        _generations.assign(_firstSlot, 0);
        _released.clear();
    }
    void Reserve(std::size_t slots) {
        _generations.reserve(slots);
        _released.reserve(slots);
    }

    // A packed id: generation in the high 32 bits, slot in the low 32.
    static std::uint64_t Pack(std::uint32_t slot, std::uint32_t generation) {
        return (static_cast<std::uint64_t>(generation) << 32) | slot;
    }
    static std::uint32_t SlotOf(std::uint64_t id) { return static_cast<std::uint32_t>(id & 0xffffffffu); }
    static std::uint32_t GenerationOf(std::uint64_t id) { return static_cast<std::uint32_t>(id >> 32); }

private:
    std::uint32_t _firstSlot;
    std::vector<std::uint32_t> _generations;
    std::vector<std::uint32_t> _released;
};

}  // namespace engine
