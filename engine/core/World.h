#pragma once
// The engine runtime: loaded scenes, the lifecycle bookkeeping (pending Start, deferred
// destruction), the frame loop with its ten phases (ARCHITECTURE §2), frame hooks for the
// modules (input, tweens, animation, rendering, ...) and application notifications.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;

enum class Phase : int {
    FrameStart = 0,
    Input = 1,
    Fixed = 2,
    Start = 3,
    Update = 4,
    UpdateContinuations = 5,
    Animation = 6,
    LateUpdate = 7,
    Dispatcher = 8,
    Destroy = 9,
    Render = 10,
    None = 99,
};

// A hook run inside a phase. Hooks of one phase run by ascending order value; within the
// phase they run after the engine's own work of that phase except for Input and Animation, where
// hooks are the work itself, and FrameStart, whose hooks run before anything else of the frame.
// Registered from module static initialisers.
struct FrameHook {
    Phase phase;
    int order;
    const char* name;
    std::function<void()> fn;
};

class FrameHooks {
public:
    static void Add(Phase phase, int order, const char* name, std::function<void()> fn);
    static const std::vector<FrameHook>& All();
};

struct FrameHookRegistrar {
    FrameHookRegistrar(Phase phase, int order, const char* name, std::function<void()> fn) {
        FrameHooks::Add(phase, order, name, std::move(fn));
    }
};

// The handle LoadSceneAsync returns.
class SceneLoadOperation {
public:
    bool allowSceneActivation = true;
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.9f; }
    const std::string& sceneName() const { return _name; }

private:
    friend class World;
    std::string _name;
    std::unique_ptr<Scene> _scene;
    bool _done = false;
};

class World {
public:
    static World& Get();

    // ---- frame ----
    // Runs one frame with the given real step (seconds).
    void Frame(double realDelta);
    Phase CurrentPhase() const { return _phase; }
    // While suspended (the app behind a full-screen ad) frames still run, with the game's clocks
    // standing still (delta 0); only Time::realtimeSinceStartup goes on.
    void SetSuspended(bool suspended) { _suspended = suspended; }
    bool Suspended() const { return _suspended; }
    // Sets the clocks before the first frame (tests).
    void SetStartTime(double t);

    // ---- scenes ----
    // Creates an empty scene that is live at once (tests, tools).
    Scene* CreateScene(std::string name);
    // Builds a scene by name (via the scene builder), inactive, and swaps it in at the next frame
    // once activation is allowed. Unknown name: null.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    using SceneBuilder = std::function<std::unique_ptr<Scene>(const std::string& name)>;
    void SetSceneBuilder(SceneBuilder builder) { _sceneBuilder = std::move(builder); }
    Scene* ActiveScene() const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    Scene& Persistent();
    // Keeps a root object (and its subtree) across scene loads.
    void DontDestroyOnLoad(Node* node);
    // A node by path: "/A/B" in any loaded scene, or "Scene:/A/B".
    Node* FindNode(std::string_view path) const;
    template <class T>
    T* FindFirstObjectOfType() const {
        T* found = nullptr;
        ForEachLiveScene([&](Scene& s) {
            if (!found) found = FindIn<T>(s.Root());
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        ForEachLiveScene([&](Scene& s) {
            auto v = s.Root().GetComponentsInChildren<T>(false);
            out.insert(out.end(), v.begin(), v.end());
        });
        return out;
    }

    // ---- application ----
    // Queued and delivered to every active, enabled component in the next Input phase.
    void QueueApplicationPause(bool paused);
    void QueueApplicationFocus(bool focused);
    // Sends OnApplicationQuit to every active component, then raises OnQuit (preferences flush).
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    // Async-signal-safe (a SIGTERM or SIGINT handler): the next Frame starts with Quit(), the
    // same clean quit as closing the window.
    static void RequestQuitFromSignal(int signal);
    // The signal that asked for the quit, 0 when none did.
    static int QuitSignal();
    Event<bool> OnApplicationPauseEvent;  // after components got it
    Event<> OnQuit;

    // ---- teardown ----
    // Destroys every scene, task and queued work, resets clocks and every class-wide value (tests).
    void Reset();
    std::function<void()> OnReset;  // modules chain extra resets through StaticReset instead

    // ---- lifecycle internals (Node / Component) ----
    void QueueStart(Component* c);
    void QueueDestroy(Object* o);
    void MarkNodeDestroyed(Node* n);
    void MarkComponentDestroyed(Component* c);
    void MarkHierarchyChanged() {
        ++_hierarchyVersion;
        ++_structureVersion;
    }
    // A change that lookups along the tree see but the dispatch lists do not: a component
    // enabled or disabled, a canvas's sorting changed.
    void MarkStructureChanged() { ++_structureVersion; }
    bool AnythingDestroyedThisFrame() const { return _destroyedThisFrame; }
    // Runs the destruction sweep now (engine use: Reset, tools between frames).
    void Sweep();
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }
    // Bumped by every change of the tree and by MarkStructureChanged. Caches of lookups along the
    // tree (canvas-group chains, the UI's raycast targets) are valid while it stays the same; as
    // destroying bumps it, a cache never holds an object the sweep has freed.
    std::uint64_t StructureVersion() const { return _structureVersion; }
    // Calls fn on every live scene in dispatch order (scenes in load order, persistent last).
    void ForEachLiveScene(const std::function<void(Scene&)>& fn) const;
    // Calls fn on every component of the live scenes that is active and enabled, in tree order.
    // The set is gathered first; a component that stops being active and enabled before its turn
    // is skipped.
    void ForEachActiveComponent(const std::function<void(Component*)>& fn) const;

    // Runs a callback into game code, logging exceptions with the object's path.
    template <class F>
    static void Guard(const Object* o, const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogException(o, what, e.what());
        } catch (...) {
            LogException(o, what, "unknown exception");
        }
    }
    static void LogException(const Object* o, const char* what, const char* message);

private:
    World();
    template <class T>
    static T* FindIn(Node& n) {
        if (!n.ActiveInHierarchy()) return nullptr;
        if (auto* t = n.GetComponent<T>()) return t;
        for (auto& ch : n.Children())
            if (auto* t = FindIn<T>(*ch)) return t;
        return nullptr;
    }
    // Takes a component out of play at the sweep: OnDisable when live, its object coroutines
    // end, OnDestroy when it had Awake.
    static void Retire(Component* c);
    void RebuildDispatchList();
    void RunStarts();
    void SwapInPendingScene();
    void RunHooks(Phase p);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::shared_ptr<SceneLoadOperation>> _pendingLoads;
    SceneBuilder _sceneBuilder;

    struct StartEntry {
        ObjectId id;
        int frame;
    };
    std::vector<StartEntry> _startQueue;
    std::vector<ObjectId> _destroyQueue;
    bool _destroyedThisFrame = false;

    std::uint64_t _hierarchyVersion = 1, _dispatchVersion = 0, _structureVersion = 1;
    std::vector<Component*> _dispatch, _dispatchFixed, _dispatchLate;
    std::vector<int> _pendingPause;  // 0/1 pause, 2/3 focus
    bool _suspended = false;
    bool _quitRequested = false;
    Phase _phase = Phase::None;
    double _fixedAccumulator = 0;
    bool _startAllThisFrame = false;
};

}  // namespace engine
