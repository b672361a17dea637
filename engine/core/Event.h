#pragma once
// Event<Args...>: a multicast callback. Handlers are added and removed by (object, member
// function) or by token, so "subscribe when enabled, leave when disabled" removes exactly what it
// added. A raise calls the handlers present when it began, in subscription order; one removed
// during the raise still runs in it unless its owner was destroyed; one added during the raise
// runs from the next raise. Handlers owned by a destroyed object never run again. A handler that
// throws is logged at error level with its owner's path and the raise goes on.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace engine {

using EventToken = std::uint64_t;

namespace detail {
EventToken NextEventToken();
void LogHandlerException(ObjectId owner, const char* what);

// Bytes of a member function pointer, so (object, member) pairs can be matched on removal.
struct MemberKey {
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool set = false;
    template <class M>
    static MemberKey Of(M m) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MemberKey k;
        std::memcpy(k.bytes, &m, sizeof(M));
        k.set = true;
        return k;
    }
    bool operator==(const MemberKey& o) const {
        return set == o.set && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
    }
};
}  // namespace detail

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A handler with an optional owner (a destroyed owner's handlers are dropped).
    EventToken Add(std::function<void(Args...)> fn, const Object* owner = nullptr) {
        return Push(std::move(fn), owner ? owner->Id() : 0, {});
    }

    template <class C>
    EventToken Add(C* obj, void (C::*member)(Args...)) {
        ObjectId owner = 0;
        if constexpr (std::is_base_of_v<Object, C>) owner = static_cast<const Object*>(obj)->Id();
        return Push([obj, member](Args... a) { (obj->*member)(a...); }, owner, detail::MemberKey::Of(member),
                    static_cast<const void*>(obj));
    }

    // Removes the last matching add of (obj, member). Returns whether one was found.
    template <class C>
    bool Remove(C* obj, void (C::*member)(Args...)) {
        auto key = detail::MemberKey::Of(member);
        auto& v = Mutable();
        for (auto it = v.rbegin(); it != v.rend(); ++it) {
            if (it->key == key && it->object == static_cast<const void*>(obj)) {
                v.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    bool Remove(EventToken token) {
        auto& v = Mutable();
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it->token == token) {
                v.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { _handlers.reset(); }

    std::size_t Count() const {
        if (!_handlers) return 0;
        std::size_t n = 0;
        for (auto& h : *_handlers)
            if (!h.owner || ResolveObject(h.owner)) ++n;
        return n;
    }

    void Raise(Args... args) const {
        if (!_handlers || _handlers->empty()) return;
        // Snapshot: mutations during the raise copy the list (copy-on-write).
        std::shared_ptr<const std::vector<Handler>> snapshot = _handlers;
        _raising++;
        for (const Handler& h : *snapshot) {
            if (h.owner && !ResolveObject(h.owner)) continue;
            try {
                h.fn(args...);
            } catch (const std::exception& e) {
                detail::LogHandlerException(h.owner, e.what());
            } catch (...) {
                detail::LogHandlerException(h.owner, "unknown exception");
            }
        }
        _raising--;
        if (_raising == 0) const_cast<Event*>(this)->PruneDead();
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Handler {
        EventToken token;
        ObjectId owner;
        detail::MemberKey key;
        const void* object;
        std::function<void(Args...)> fn;
    };

    EventToken Push(std::function<void(Args...)> fn, ObjectId owner, detail::MemberKey key,
                    const void* object = nullptr) {
        EventToken t = detail::NextEventToken();
        Mutable().push_back(Handler{t, owner, key, object, std::move(fn)});
        return t;
    }

    std::vector<Handler>& Mutable() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        return *_handlers;
    }

    void PruneDead() {
        if (!_handlers) return;
        bool any = false;
        for (auto& h : *_handlers)
            if (h.owner && !ResolveObject(h.owner)) any = true;
        if (!any) return;
        auto& v = Mutable();
        std::erase_if(v, [](const Handler& h) { return h.owner && !ResolveObject(h.owner); });
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
    mutable int _raising = 0;
};

}  // namespace engine
