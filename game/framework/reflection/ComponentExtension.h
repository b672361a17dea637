#pragma once
// Framework::ComponentExtension: copies a component onto another object through its Fields
// declaration. CopyComponent finds a component of the source's registered type on the
// destination (or adds one, with its declared defaults) and copies every declared field: values,
// enums, references (the copy points at the same targets), lists and nested records. Event lists
// keep their own calls (they are wiring, not data), and the object's name is never copied.
// Returns the destination component, or null when the source's type is not registered.

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Framework {

struct ComponentExtension {
    static engine::Component* CopyComponent(engine::Component& source, engine::Node& destination);
    template <class T>
    static T* CopyComponent(T& source, engine::Node& destination) {
        return dynamic_cast<T*>(CopyComponent(static_cast<engine::Component&>(source), destination));
    }
    // Copies the declared fields between two components of the same type.
    static void CopyFields(engine::Component& source, engine::Component& destination);
};

}  // namespace Framework
