#include "engine/base/Object.h"

#include "engine/base/SlotTable.h"

namespace engine {
namespace {

// Never destroyed: objects owned by other statics (the world's scenes) are freed at exit after
// function-local statics constructed later are gone.
SlotTable<Object>& Table() {
    static SlotTable<Object>* t = new SlotTable<Object>;
    return *t;
}

}  // namespace

Object::Object() : _id(Table().Add(this)) {}

Object::~Object() {
    Table().Remove(_id);
}

Object* ResolveObjectIncludingDestroyed(ObjectId id) {
    return Table().Get(id);
}

Object* ResolveObject(ObjectId id) {
    Object* o = ResolveObjectIncludingDestroyed(id);
    return (o && !o->IsDestroyed()) ? o : nullptr;
}

std::size_t LiveObjectCount() {
    return Table().Live();
}

}  // namespace engine
