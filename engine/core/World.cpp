/*
 * Drives the game frame by frame: clocks and scene swap first, then application events, fixed
 * steps, Start, Update, continuations, animation, LateUpdate, the dispatcher, the destruction
 * sweep and rendering. Destroying an object only marks it and queues its id; Sweep later runs its
 * last callbacks and frees it. The dispatch lists hold raw component pointers in tree order and
 * are rebuilt before use when the hierarchy version has moved on. Components enter play through
 * the start queue, and the update loops pass over them until their Start has run.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <csignal>

#include "engine/base/StaticReset.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Time.h"

namespace engine {

// ---- hooks -----------------------------------------------------------------------------------
namespace {
std::vector<FrameHook>& HookList() {
    // Created on first use, because registrars in other source files may add hooks before this
    // file's own statics are initialised.
    static std::vector<FrameHook> hooks;
    return hooks;
}
}  // namespace

void FrameHooks::Add(Phase phase, int order, const char* name, std::function<void()> fn) {
    auto& h = HookList();
    h.push_back({phase, order, name, std::move(fn)});
    // A stable sort keeps registration order between equal orders: hooks added to one phase with
    // orders 10, 0, 10 run as 0, first 10, second 10.
    std::stable_sort(h.begin(), h.end(), [](const FrameHook& a, const FrameHook& b) {
        if (a.phase != b.phase) return static_cast<int>(a.phase) < static_cast<int>(b.phase);
        return a.order < b.order;
    });
}

const std::vector<FrameHook>& FrameHooks::All() {
    return HookList();
}

// ---- world -----------------------------------------------------------------------------------
namespace {
// Takes one element out of a list of owned objects (null when it is not there).
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == item; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<T> owned = std::move(*it);
    list.erase(it);
    // A caller that drops the result frees the object at once, which is how Sweep deletes;
    // DontDestroyOnLoad holds on to it and hands it to a new parent.
    return owned;
}

// Marks everything in a scene for the sweep (the root stays).
void DestroyRootsOf(Scene& scene) {
    for (auto& ch : scene.Root().Children()) Destroy(ch.get());
}
}  // namespace

World& World::Get() {
    static World w;
    return w;
}

World::World() = default;

void World::LogException(const Object* o, const char* what, const char* message) {
    Log::Errorf("[Exception]{} (in {} of {})", message, what, o ? o->Path() : std::string("<none>"));
}

void World::SetStartTime(double t) {
    auto& s = Time::S();
    s.time = s.unscaledTime = s.fixedTime = s.realtime = t;
}

Scene* World::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    Scene* raw = scene.get();
    _scenes.push_back(std::move(scene));
    // The scene is already listed, so code run by the activation finds it as ActiveScene.
    raw->_root->SetActive(true);
    MarkHierarchyChanged();
    return raw;
}

Scene& World::Persistent() {
    if (!_persistent) {
        _persistent = std::make_unique<Scene>("DontDestroyOnLoad");
        _persistent->_root->SetActive(true);
    }
    return *_persistent;
}

Scene* World::ActiveScene() const {
    return _scenes.empty() ? nullptr : _scenes.back().get();
}

void World::DontDestroyOnLoad(Node* node) {
    if (!node || node->IsDestroyed()) return;
    // Climbs to the object just below the scene root, so a nested node takes its whole tree along.
    // A detached tree, or one already in the persistent scene, stays where it is.
    Node* root = node;
    while (root->Parent() && !root->Parent()->IsSceneRoot()) root = root->Parent();
    Node* sceneRoot = root->Parent();
    Scene& keep = Persistent();
    if (!sceneRoot || sceneRoot == &keep.Root()) return;
    // Move without lifecycle callbacks: both scenes are live, nothing changes activity.
    std::unique_ptr<Node> owned = TakeOwned(sceneRoot->_children, static_cast<const Node*>(root));
    if (!owned) return;
    owned->_parent = &keep.Root();
    owned->Transform().MarkChanged();
    // An active object needs nothing more under the live persistent root. An inactive one, perhaps
    // from a scene still waiting for activation, is refreshed there.
    bool wasActive = owned->_activeInHierarchy;
    keep.Root()._children.push_back(std::move(owned));
    if (!wasActive) keep.Root()._children.back()->RefreshActive(true);
    MarkHierarchyChanged();
}

void World::ForEachLiveScene(const std::function<void(Scene&)>& fn) const {
    for (auto& s : _scenes)
        if (s->IsLive()) fn(*s);
    if (_persistent) fn(*_persistent);
}

void World::ForEachActiveComponent(const std::function<void(Component*)>& fn) const {
    // Gathering first lets a callback add scenes or reshape the tree without disturbing the walk,
    // which ForEachLiveScene alone would not allow. The pointers stay valid while callbacks only
    // queue destruction.
    std::vector<Component*> all;
    ForEachLiveScene([&](Scene& s) {
        auto v = s.Root().GetComponentsInChildren<Component>(false);
        all.insert(all.end(), v.begin(), v.end());
    });
    for (Component* c : all)
        if (c->IsActiveAndEnabled()) fn(c);
}

Node* World::FindNode(std::string_view path) const {
    auto colon = path.find(":/");
    // For "Main:/A/B" the colon is at 4, giving scene "Main" and path "/A/B" with its slash kept.
    // A named scene is searched even when it is not live; a path without a scene takes the first
    // match among live ones.
    if (colon != std::string_view::npos) {
        std::string_view scene = path.substr(0, colon);
        std::string_view rest = path.substr(colon + 1);
        if (_persistent && _persistent->Name() == scene) return _persistent->Find(rest);
        for (auto& s : _scenes)
            if (s->Name() == scene) return s->Find(rest);
        return nullptr;
    }
    Node* found = nullptr;
    ForEachLiveScene([&](Scene& s) {
        if (!found) found = s.Find(path);
    });
    return found;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
    if (!_sceneBuilder) {
        Log::Errorf("LoadSceneAsync: no scene builder installed (scene '{}')", name);
        return nullptr;
    }
    // The whole build happens inside this call. Only the swap waits, for the first frame that
    // finds allowSceneActivation set on the shared operation.
    std::unique_ptr<Scene> scene = _sceneBuilder(name);
    if (!scene) return nullptr;
    auto op = std::make_shared<SceneLoadOperation>();
    op->_name = name;
    op->_scene = std::move(scene);
    _pendingLoads.push_back(op);
    return op;
}

void World::SwapInPendingScene() {
    for (std::size_t i = 0; i < _pendingLoads.size();) {
        auto op = _pendingLoads[i];
        if (!op->allowSceneActivation) {
            ++i;
            continue;
        }
        // The index stays put because the next entry slides into its place. With A and B both
        // ready, A is activated and then B replaces it in the same pass. A load requested during
        // activation is appended and reached by this loop too.
        _pendingLoads.erase(_pendingLoads.begin() + static_cast<long>(i));
        // Single-scene load: everything not kept across loads goes now.
        for (auto& s : _scenes) DestroyRootsOf(*s);
        // Must come before the clear, which would free the nodes without running OnDisable and
        // OnDestroy.
        Sweep();
        _scenes.clear();
        Scene* raw = op->_scene.get();
        _scenes.push_back(std::move(op->_scene));
        raw->_root->SetActive(true);
        // Set last, so callbacks run by the activation still see the load as unfinished.
        op->_done = true;
        MarkHierarchyChanged();
    }
}

void World::QueueStart(Component* c) {
    if (c->_startQueued) return;
    c->_startQueued = true;
    // RunStarts takes entries whose frame is below the current one. Queued during Update of frame
    // 11, an entry gets 11 and starts in frame 12; queued by the scene swap of frame 11, it gets
    // 10 and starts in frame 11.
    int frame = Time::frameCount();
    // Objects that come alive while a scene is swapped in (phase 0) start in this same frame.
    if (_phase == Phase::FrameStart) frame -= 1;
    _startQueue.push_back({c->Id(), frame});
}

void World::QueueDestroy(Object* o) {
    _destroyQueue.push_back(o->Id());
    _destroyedThisFrame = true;
    MarkHierarchyChanged();
}

void World::MarkNodeDestroyed(Node* n) {
    n->MarkDestroyed();
    QueueDestroy(n);
}

void World::MarkComponentDestroyed(Component* c) {
    c->_destroyed = true;
    QueueDestroy(c);
}

void World::Retire(Component* c) {
    if (c->_live) {
        // Each flag is cleared before its callback, so retiring the component again cannot run the
        // callback twice.
        c->_live = false;
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    TaskScheduler::KillCoroutinesOf(c->_coroutines);
    if (c->_awoken) {
        c->_awoken = false;
        Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
}

void World::Sweep() {
    // Objects destroyed by callbacks during the sweep are swept in the same pass.
    std::size_t guard = 0;
    // Each round handles what the previous round's callbacks queued. The cap stops an endless
    // chain in which every OnDestroy destroys something new; after 64 rounds the rest waits for
    // the next sweep.
    while (!_destroyQueue.empty() && guard++ < 64) {
        std::vector<ObjectId> batch;
        batch.swap(_destroyQueue);
        for (ObjectId id : batch) {
            Object* o = ResolveObjectIncludingDestroyed(id);
            // Already freed: the object was queued twice, or went with a parent swept earlier.
            if (!o) continue;
            if (auto* node = dynamic_cast<Node*>(o)) {
                // Callbacks children first, then detach and free the subtree.
                std::function<void(Node*)> visit = [&](Node* n) {
                    // Indexed loops, because callbacks may add children or components and
                    // reallocate these vectors; the size is read again at each step, so late
                    // additions are retired as well.
                    for (std::size_t i = 0; i < n->_children.size(); ++i) visit(n->_children[i].get());
                    for (std::size_t i = 0; i < n->_components.size(); ++i) Retire(n->_components[i].get());
                };
                visit(node);
                // Dropping the returned pointer frees the subtree. A node without a parent gets
                // its callbacks but remains with its owner.
                if (Node* p = node->_parent) TakeOwned(p->_children, static_cast<const Node*>(node));
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                Retire(c);
                // Read before the removal below, which frees the component.
                Node* n = c->_node;
                TakeOwned(n->_components, static_cast<const Component*>(c));
                n->RefreshKinds();
            }
        }
        MarkHierarchyChanged();
    }
}

void World::RebuildDispatchList() {
    _dispatch.clear();
    _dispatchFixed.clear();
    _dispatchLate.clear();
    std::function<void(Node&)> walk = [&](Node& n) {
        if (!n.ActiveInHierarchy()) return;
        for (std::size_t i = 1; i < n.Components().size(); ++i) {  // [0] is the transform
            Component* comp = n.Components()[i].get();
            if (comp->_destroyed) continue;
            if (!comp->_callbacksKnown) comp->DetectCallbacks();
            // Components that are not live are listed too and are skipped at dispatch, so enabling
            // or disabling one needs no rebuild.
            if (!comp->_noUpdate) _dispatch.push_back(comp);
            if (!comp->_noFixedUpdate) _dispatchFixed.push_back(comp);
            if (!comp->_noLateUpdate) _dispatchLate.push_back(comp);
        }
        for (auto& ch : n.Children()) walk(*ch);
    };
    ForEachLiveScene([&](Scene& s) { walk(s.Root()); });
    _dispatchVersion = _hierarchyVersion;
}

void World::RunStarts() {
    if (_startQueue.empty()) return;
    const int frame = Time::frameCount();
    std::vector<StartEntry> run;
    std::vector<StartEntry> keep;
    for (auto& e : _startQueue) (e.frame < frame ? run : keep).push_back(e);
    // Done before any Start runs, so entries queued by those calls go into the waiting list and
    // not into the one being walked.
    _startQueue.swap(keep);
    for (auto& e : run) {
        auto* c = static_cast<Component*>(ResolveObject(e.id));
        if (!c) continue;
        // Cleared even when the component turns out not to be live, otherwise QueueStart would
        // refuse it later.
        c->_startQueued = false;
        if (c->_started) continue;
        if (!c->_live) continue;  // queued again at its next OnEnable
        // Set before the call, so a Start that throws is not tried again and the component still
        // gets its updates.
        c->_started = true;
        Guard(c, "Start", [&] { c->Start(); });
    }
    // Starts that enabled more components queue those for the next frame (already in _startQueue).
}

void World::RunHooks(Phase p) {
    // This walks the live list, so a hook must not call FrameHooks::Add, which may reallocate and
    // reorder it.
    for (auto& h : FrameHooks::All()) {
        if (h.phase != p) continue;
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Errorf("[Exception]{} (frame hook {})", e.what(), h.name);
        }
    }
}

void World::QueueApplicationPause(bool paused) {
    // Pause and focus share one list so that they are delivered in arrival order: a pause followed
    // by lost focus is stored as 1, 2.
    _pendingPause.push_back(paused ? 1 : 0);
}
void World::QueueApplicationFocus(bool focused) {
    _pendingPause.push_back(focused ? 3 : 2);
}

namespace {
// The type that the C++ standard lets a signal handler write.
volatile std::sig_atomic_t g_quitSignal = 0;
}  // namespace

void World::RequestQuitFromSignal(int signal) {
    g_quitSignal = signal;
}

int World::QuitSignal() {
    return g_quitSignal;
}

void World::Quit() {
    if (_quitRequested) return;
    // Set before the callbacks, so calling Quit from OnApplicationQuit returns at once.
    _quitRequested = true;
    if (_dispatchVersion != _hierarchyVersion) RebuildDispatchList();
    ForEachActiveComponent(
        [](Component* c) { Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
    OnQuit.Raise();
}

void World::Frame(double realDelta) {
    if (g_quitSignal != 0 && !_quitRequested) Quit();
    auto& t = Time::S();
    if (realDelta < 0) realDelta = 0;
    // The device's time goes on; the game's stands still while the app is suspended.
    t.realtime += realDelta;
    if (_suspended) realDelta = 0;

    // Phase 0: its hooks (before anything of the frame runs: probes that time whole frames), the
    // clocks and the scene swap.
    _phase = Phase::FrameStart;
    RunHooks(Phase::FrameStart);
    _destroyedThisFrame = false;
    // Taken over once per frame, so all phases agree on the scale and a change made during the
    // frame counts from the next one. A real step of 0.02 at scale 0.5 gives deltaTime 0.01 and
    // unscaledDeltaTime 0.02.
    t.timeScale = t.pendingTimeScale;
    t.frameCount += 1;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.unscaledTime += realDelta;
    double scaled = realDelta * t.timeScale;
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;
    // Comes after the frame count goes up, which the adjustment in QueueStart relies on.
    SwapInPendingScene();

    // Phase 1: application notifications, then input.
    _phase = Phase::Input;
    if (!_pendingPause.empty()) {
        std::vector<int> events;
        // Emptied before delivery, so a notification queued by a handler waits for the next frame.
        events.swap(_pendingPause);
        for (int ev : events) {
            ForEachActiveComponent([ev](Component* c) {
                if (ev <= 1)
                    Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(ev == 1); });
                else
                    Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(ev == 3); });
            });
            if (ev <= 1) OnApplicationPauseEvent.Raise(ev == 1);
        }
    }
    RunHooks(Phase::Input);

    // Phase 2: fixed steps on scaled time.
    _phase = Phase::Fixed;
    _fixedAccumulator += scaled;
    // With a fixed step of 0.02, a scaled 0.05 runs two steps and carries 0.01 over. The tolerance
    // lets a sum that rounding left just short of a step count as full; the tiny negative
    // remainder this can leave is set to zero after the loop.
    while (_fixedAccumulator >= Time::fixedDeltaTime() - 1e-9) {
        _fixedAccumulator -= Time::fixedDeltaTime();
        t.fixedTime += Time::fixedDeltaTime();
        t.inFixed = true;
        // Checked at every step, since the previous step's callbacks may have changed the tree.
        if (_dispatchVersion != _hierarchyVersion) RebuildDispatchList();
        for (std::size_t i = 0; i < _dispatchFixed.size(); ++i) {
            Component* c = _dispatchFixed[i];
            if (c->_destroyed || !c->_live || !c->_started || c->_noFixedUpdate) continue;
            Guard(c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }
        TaskScheduler::RunFixedContinuations();
        t.inFixed = false;
    }
    if (_fixedAccumulator < 0) _fixedAccumulator = 0;

    // Phase 3: Start.
    _phase = Phase::Start;
    // Runs after the fixed steps and before Update, so a component starting now gets its first
    // Update in this frame but its first FixedUpdate in a later one.
    RunStarts();

    // Phase 4: Update.
    _phase = Phase::Update;
    if (_dispatchVersion != _hierarchyVersion) RebuildDispatchList();
    for (std::size_t i = 0; i < _dispatch.size(); ++i) {
        Component* c = _dispatch[i];
        // Objects destroyed earlier in the frame remain in the list until the sweep, hence the
        // flag test. Components created during the loop are not in it yet.
        if (c->_destroyed || !c->_live || !c->_started || c->_noUpdate) continue;
        Guard(c, "Update", [&] { c->Update(); });
    }
    RunHooks(Phase::Update);

    // Phase 5: update-timing continuations.
    _phase = Phase::UpdateContinuations;
    TaskScheduler::RunUpdateContinuations();
    RunHooks(Phase::UpdateContinuations);

    // Phase 6: tweens, skeletons, animators, particles (module hooks).
    _phase = Phase::Animation;
    RunHooks(Phase::Animation);

    // Phase 7: LateUpdate, then end-of-frame continuations.
    _phase = Phase::LateUpdate;
    if (_dispatchVersion != _hierarchyVersion) RebuildDispatchList();
    for (std::size_t i = 0; i < _dispatchLate.size(); ++i) {
        Component* c = _dispatchLate[i];
        if (c->_destroyed || !c->_live || !c->_started || c->_noLateUpdate) continue;
        Guard(c, "LateUpdate", [&] { c->LateUpdate(); });
    }
    TaskScheduler::RunEndOfFrame();
    RunHooks(Phase::LateUpdate);

    // Phase 8: main-thread dispatcher.
    _phase = Phase::Dispatcher;
    Dispatcher::RunPending();
    RunHooks(Phase::Dispatcher);

    // Phase 9: destruction sweep.
    _phase = Phase::Destroy;
    // Read before Sweep empties the queue. The flag covers objects already swept by the scene
    // swap; the queue covers those destroyed between frames, whose flag was reset at the start of
    // this one.
    bool died = _destroyedThisFrame || !_destroyQueue.empty();
    Sweep();
    if (died) TaskScheduler::SweepDeadOwners();
    RunHooks(Phase::Destroy);

    // Phase 10: render.
    _phase = Phase::Render;
    RunHooks(Phase::Render);
    _phase = Phase::None;
}

void World::Reset() {
    g_quitSignal = 0;
    _phase = Phase::None;
    _pendingLoads.clear();
    for (auto& s : _scenes) DestroyRootsOf(*s);
    if (_persistent) DestroyRootsOf(*_persistent);
    Sweep();
    // Follows the sweep, so tasks started by the final callbacks end too; the queues are cleared
    // below for the same reason.
    TaskScheduler::KillAll();
    _scenes.clear();
    _persistent.reset();
    _startQueue.clear();
    _destroyQueue.clear();
    _dispatch.clear();
    _dispatchFixed.clear();
    _dispatchLate.clear();
    _pendingPause.clear();
    _suspended = false;
    _quitRequested = false;
    _fixedAccumulator = 0;
    _destroyedThisFrame = false;
    OnApplicationPauseEvent.Clear();
    OnQuit.Clear();
    Dispatcher::Clear();
    Time::S() = Time::State{};
    StaticReset::ResetAll();
    // The versions keep rising across a reset instead of restarting, so a cache stamped earlier
    // cannot match by chance.
    MarkHierarchyChanged();
}

}  // namespace engine
