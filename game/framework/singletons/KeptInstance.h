#pragma once
// KeptInstance<T>: the class-wide instance of a service component that serves the whole run. The
// first T to wake claims it and its object is kept across scene loads; a later T (a scene loaded
// again brings its copy) destroys its own object. The handle reads null once the instance is
// destroyed, and a static reset (a fresh boot, the test harness) clears it.
//
//     class AdsManager : public engine::Component {
//     public:
//         static KeptInstance<AdsManager> instance;
//         void Awake() override { instance.Claim(*this); }
//         void OnDestroy() override { instance.Release(*this); }
//     };
//
// It is a Ref<T>: `AdsManager::instance.Get()`, `instance->...`, `if (instance)` as before.

#include "engine/base/Ref.h"
#include "engine/base/StaticReset.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

template <class T>
class KeptInstance : public engine::Ref<T> {
public:
    KeptInstance() : _reset([this] { this->Reset(); }) {}
    KeptInstance(const KeptInstance&) = delete;
    KeptInstance& operator=(const KeptInstance&) = delete;
    using engine::Ref<T>::operator=;

    // From T's Awake. True when `self` is (now) the instance; false when another one holds it and
    // `self`'s object is being destroyed.
    bool Claim(T& self) {
        if (*this && this->Get() != &self) {
            engine::Destroy(self.NodePtr());
            return false;
        }
        engine::Ref<T>::operator=(&self);
        engine::World::Get().DontDestroyOnLoad(self.NodePtr());
        return true;
    }

    // From T's OnDestroy: the instance goes with it (a destroyed duplicate changes nothing).
    void Release(const T& self) {
        if (this->Get() == &self) this->Reset();
    }

private:
    engine::StaticResetRegistrar _reset;
};
