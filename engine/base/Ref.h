#pragma once
// Ref<T>: the weak handle through which components hold other objects. It reads as null once its
// target is destroyed (at the Destroy call). Dereferencing a null Ref throws NullRefError, which
// the engine catches at every entry into game code and logs: never undefined behaviour.

#include <string>
#include <typeinfo>

#include "engine/base/Object.h"

namespace engine {

[[noreturn]] void ThrowNullRef(const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _id(p ? static_cast<const Object*>(p)->Id() : 0) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}

    T* Get() const { return static_cast<T*>(ResolveObject(_id)); }
    T* operator->() const {
        T* p = Get();
        if (!p) ThrowNullRef(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator!=(std::nullptr_t) const { return Get() != nullptr; }
    // Identity: two handles are equal when they name the same object (or both read null).
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    ObjectId Id() const { return _id; }
    void Reset() { _id = 0; }
    // Raw id access for the data loader.
    void SetId(ObjectId id) { _id = id; }

private:
    ObjectId _id = 0;
};

}  // namespace engine
