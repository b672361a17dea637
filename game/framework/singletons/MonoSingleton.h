#pragma once
// MonoSingleton<T>: the single instance of a manager component, found in the loaded scenes or
// created on demand.
//
//  - Instance(): when no instance is registered (a destroyed one counts as none), the first active
//    T in the loaded scenes becomes it; when there is none, a warning is logged and an object
//    "Temp Instance of <T>" carrying a new T is created. Initiate() then runs on the new instance.
//  - Awake: the first instance to wake registers itself and runs Initiate(); a second one logs an
//    error and destroys its object. Classes with their own Awake (GameManager, LoadingScreen)
//    replace this and are registered when Instance() is first read.
//  - OnApplicationQuit clears the registration (DataManager replaces it to save instead).
//
// Initiate() runs once per registered instance, from whichever path registered it first.
// The temporary holder is a root object of the active scene (of the kept-across-loads scene when
// no scene is loaded); the search sees active objects of every loaded scene, kept ones included.
//
//     class GameManager : public MonoSingleton<GameManager> {
//         ENGINE_COMPONENT(GameManager, "GameManager")
//     };

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StaticReset.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        RegisterReset();
        if (!m_Instance) {
            const std::string name = TypeNameOfT();
            T* found = engine::World::Get().FindFirstObjectOfType<T>();
            m_Instance = found;
            if (!found) {
                engine::Log::Warn("No instance of " + name + ", a temporary one is created.");
                engine::Scene* scene = engine::World::Get().ActiveScene();
                if (!scene) scene = &engine::World::Get().Persistent();
                engine::Node* holder = scene->CreateRoot("Temp Instance of " + name);
                // The new component's Awake registers it (and runs Initiate) when it wakes at once.
                T* created = holder->AddComponent<T>();
                if (!m_Instance) m_Instance = created;
                if (!m_Instance) engine::Log::Error("Problem during the creation of " + name);
            }
            if (T* t = m_Instance.Get()) static_cast<MonoSingleton*>(t)->RunInitiate();
        }
        return m_Instance.Get();
    }

    // True when an instance is registered and alive (no search, no creation).
    static bool HasInstance() { return static_cast<bool>(m_Instance); }

    void Awake() override {
        RegisterReset();
        if (!m_Instance) {
            m_Instance = static_cast<T*>(this);
            RunInitiate();
        } else if (m_Instance.Get() != static_cast<T*>(this)) {
            engine::Log::Error("Another instance of " + TypeNameOfT() +
                               " is already exist! Destroying self...");
            engine::Destroy(NodePtr());
        }
    }

    void OnApplicationQuit() override { m_Instance.Reset(); }

    virtual void Initiate() {}

protected:
    static engine::Ref<T>& InstanceSlot() { return m_Instance; }
    // Runs Initiate once for this instance.
    void RunInitiate() {
        if (_initiated) return;
        _initiated = true;
        Initiate();
    }

private:
    static std::string TypeNameOfT() {
        if constexpr (requires { T::kTypeName; })
            return T::kTypeName;
        else
            return typeid(T).name();
    }
    static void RegisterReset() {
        static engine::StaticResetRegistrar reset([] { m_Instance.Reset(); });
    }

    static inline engine::Ref<T> m_Instance;
    bool _initiated = false;
};
