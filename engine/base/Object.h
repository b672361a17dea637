#pragma once
// Base of every engine object (nodes and components). Each object has a generation-checked id;
// weak handles (Ref<T>) resolve ids through the object table, so a destroyed object reads as null
// from the moment Destroy is called, and a reused address never matches an old handle.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

using ObjectId = std::uint64_t;  // 0 = none; low 32 bits slot, high 32 bits generation

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    bool IsDestroyed() const { return _destroyed; }
    // A readable location for logs ("Game:/Canvas/Level/Step1" or "Game:/Canvas/Level#Image").
    virtual std::string Path() const = 0;

protected:
    friend class World;
    friend class Node;
    bool _destroyed = false;

private:
    ObjectId _id;
};

// The live object for an id, or null when it is gone or destroyed.
Object* ResolveObject(ObjectId id);
// The object for an id even when it is marked destroyed (until its memory is freed at the sweep).
Object* ResolveObjectIncludingDestroyed(ObjectId id);
// Number of objects currently alive in memory (for leak checks in tests).
std::size_t LiveObjectCount();

// Thrown by Ref<T>::operator-> on a null or destroyed target. Every engine entry point into game
// code (lifecycle callbacks, events, tasks, tweens) catches it and logs it at error level.
class NullRefError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
