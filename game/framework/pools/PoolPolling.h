#pragma once
// PoolPolling<T>: a pool of components that are reclaimed by polling instead of per-item
// callbacks.
//
// Get(): at most once per frame (only when something is handed out), every handed-out item that
// is no longer busy (IsActive false) has its object deactivated and goes back to the free queue;
// then the oldest free item is handed out, or a new one is made when none is free. The item is
// appended to the in-use list and its object activated.
//
// The free queue and the in-use list are linked lists that pass their nodes to each other by
// splicing, so once the pool is warm neither handing out nor reclaiming allocates: the list nodes
// are reused the way a separate queue of spare nodes would reuse them. Items whose objects were
// destroyed are dropped from both lists.

#include <functional>
#include <list>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"

template <class T>
class PoolPolling {
public:
    // `create` makes a new item from the pool's object template (null when it cannot).
    explicit PoolPolling(std::function<T*()> create) : _create(std::move(create)) {}
    virtual ~PoolPolling() = default;
    PoolPolling(const PoolPolling&) = delete;
    PoolPolling& operator=(const PoolPolling&) = delete;

    // Whether a handed-out item is still busy.
    virtual bool IsActive(T* item) = 0;

    T* Get() {
        const int frame = engine::Time::frameCount();
        if (lastCheckFrame != frame) {
            lastCheckFrame = frame;
            Reclaim();
        }
        T* item = nullptr;
        while (!pool.empty() && !item) {
            item = pool.front().Get();
            if (item) {
                inuse.splice(inuse.end(), pool, pool.begin());
            } else {
                pool.pop_front();
            }
        }
        if (!item) {
            item = _create ? _create() : nullptr;
            if (!item) return nullptr;
            inuse.emplace_back(item);
        }
        item->GetNode().SetActive(true);
        return item;
    }

    std::size_t FreeCount() const { return pool.size(); }
    std::size_t InUseCount() const { return inuse.size(); }
    std::size_t TotalCount() const { return pool.size() + inuse.size(); }

protected:
    std::list<engine::Ref<T>> pool;   // free items, oldest first
    std::list<engine::Ref<T>> inuse;  // items handed out, in hand-out order
    int lastCheckFrame = -1;

private:
    void Reclaim() {
        for (auto it = inuse.begin(); it != inuse.end();) {
            auto next = std::next(it);
            T* item = it->Get();
            if (!item) {
                inuse.erase(it);
            } else if (!IsActive(item)) {
                item->GetNode().SetActive(false);
                pool.splice(pool.end(), inuse, it);
            }
            it = next;
        }
    }

    std::function<T*()> _create;
};
