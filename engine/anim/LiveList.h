#pragma once
// LiveList<T>: the components of one kind that a frame hook advances (skeleton views, keyframe
// animators, particle systems, colliders). Members join at OnEnable and leave at OnDisable, so
// the list holds exactly the active, enabled ones. ForEach visits them in tree order (scenes in
// load order, the persistent scene last, then depth first in sibling order); the order is
// recomputed only when the hierarchy or the membership changed. Members that join during a pass
// are first visited by the next pass; members that leave during a pass are skipped.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
// Tree position of a node: scene rank, then the sibling index at every level from the root.
inline void TreeKey(const Node* n, std::vector<int>& key) {
    key.clear();
    const Node* top = n;
    for (const Node* p = n; p && !p->IsSceneRoot(); p = p->Parent()) {
        key.push_back(p->GetSiblingIndex());
        top = p;
    }
    std::reverse(key.begin(), key.end());
    int rank = 1 << 20;  // detached trees last
    const Node* root = top ? top->Parent() : nullptr;
    if (root && root->IsSceneRoot()) {
        Scene* s = root->GetScene();
        const auto& scenes = World::Get().Scenes();
        rank = static_cast<int>(scenes.size());  // the persistent scene follows the loaded ones
        for (std::size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].get() == s) rank = static_cast<int>(i);
    }
    key.insert(key.begin(), rank);
}
}  // namespace detail

template <class T>
class LiveList {
public:
    void Add(T* c) {
        _ids.push_back(c->Id());
        _dirty = true;
    }
    void Remove(T* c) {
        auto it = std::find(_ids.begin(), _ids.end(), c->Id());
        if (it != _ids.end()) {
            _ids.erase(it);
            _dirty = true;
        }
    }
    void Clear() {
        _ids.clear();
        _dirty = true;
    }
    std::size_t Size() const { return _ids.size(); }
    bool Contains(const T* c) const { return std::find(_ids.begin(), _ids.end(), c->Id()) != _ids.end(); }

    // Calls fn(T&) on every member in tree order.
    template <class F>
    void ForEach(F&& fn) {
        if (_ids.empty()) return;
        SortIfNeeded();
        ++_depth;
        std::vector<ObjectId>& pass =
            _passes.size() >= static_cast<std::size_t>(_depth) ? _passes[_depth - 1] : _passes.emplace_back();
        pass = _ids;
        for (ObjectId id : pass) {
            Object* o = ResolveObject(id);
            if (!o) continue;
            T* c = static_cast<T*>(static_cast<Component*>(o));
            if (!c->IsActiveAndEnabled()) continue;
            fn(*c);
        }
        --_depth;
    }

    // The members in tree order (a copy).
    std::vector<T*> Members() {
        SortIfNeeded();
        std::vector<T*> out;
        for (ObjectId id : _ids)
            if (Object* o = ResolveObject(id)) out.push_back(static_cast<T*>(static_cast<Component*>(o)));
        return out;
    }

private:
    void SortIfNeeded() {
        std::uint64_t version = World::Get().HierarchyVersion();
        if (!_dirty && version == _version) return;
        _dirty = false;
        _version = version;
        std::erase_if(_ids, [](ObjectId id) { return ResolveObject(id) == nullptr; });
        if (_ids.size() < 2) return;
        struct Keyed {
            std::vector<int> key;
            ObjectId id;
        };
        std::vector<Keyed> keyed(_ids.size());
        for (std::size_t i = 0; i < _ids.size(); ++i) {
            auto* c = static_cast<Component*>(ResolveObject(_ids[i]));
            keyed[i].id = _ids[i];
            detail::TreeKey(c->NodePtr(), keyed[i].key);
            const auto& comps = c->NodePtr()->Components();
            for (std::size_t k = 0; k < comps.size(); ++k)
                if (comps[k].get() == c) keyed[i].key.push_back(static_cast<int>(k));
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        for (std::size_t i = 0; i < keyed.size(); ++i) _ids[i] = keyed[i].id;
    }

    std::vector<ObjectId> _ids;
    std::deque<std::vector<ObjectId>> _passes;  // one buffer per nesting level of ForEach
    std::uint64_t _version = 0;
    bool _dirty = true;
    int _depth = 0;
};

}  // namespace engine
