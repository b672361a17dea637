#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{1};  // slot 0 is never used, so id 0 is "none"
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

// Never destroyed: objects owned by other statics (the world's scenes) are freed at exit after
// function-local statics constructed later are gone.
ObjectTable& Table() {
    static ObjectTable* t = new ObjectTable;
    return *t;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    std::uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot].object = this;
    _id = (static_cast<ObjectId>(t.slots[slot].generation) << 32) | slot;
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    auto slot = static_cast<std::uint32_t>(_id & 0xffffffffu);
    t.slots[slot].object = nullptr;
    ++t.slots[slot].generation;
    t.free.push_back(slot);
    --t.live;
}

Object* ResolveObjectIncludingDestroyed(ObjectId id) {
    if (id == 0) return nullptr;
    auto& t = Table();
    auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    if (s.generation != static_cast<std::uint32_t>(id >> 32)) return nullptr;
    return s.object;
}

Object* ResolveObject(ObjectId id) {
    Object* o = ResolveObjectIncludingDestroyed(id);
    return (o && !o->IsDestroyed()) ? o : nullptr;
}

std::size_t LiveObjectCount() { return Table().live; }

}  // namespace engine
