#pragma once
// SmallFunction<R(A...), N>: a move-only callable with N bytes of inline storage. Callables that
// fit (and are nothrow-movable) live inside the object, so storing a lambda that captures a few
// pointers or a std::function costs no heap allocation; bigger ones fall back to one allocation
// when they are stored (never when called). Tween callbacks, getters and setters use it so the
// tween pool stays allocation-free in steady state.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

namespace small_function_detail {
template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
}  // namespace small_function_detail

template <class Sig, std::size_t N = 48>
class SmallFunction;

template <class R, class... A, std::size_t N>
class SmallFunction<R(A...), N> {
public:
    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}

    template <
        class F, class D = std::decay_t<F>,
        class = std::enable_if_t<!std::is_same_v<D, SmallFunction> && std::is_invocable_r_v<R, D&, A...>>>
    SmallFunction(F&& f) {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      small_function_detail::IsStdFunction<D>::value) {
            if (f == nullptr) return;  // a null pointer or an empty std::function stores nothing
        }
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(_buf)) D(std::forward<F>(f));
            _invoke = &InvokeInline<D>;
            _manage = &ManageInline<D>;
        } else {
            *reinterpret_cast<D**>(_buf) = new D(std::forward<F>(f));
            _invoke = &InvokeHeap<D>;
            _manage = &ManageHeap<D>;
        }
    }

    SmallFunction(SmallFunction&& o) noexcept { MoveFrom(o); }
    SmallFunction& operator=(SmallFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const noexcept { return _invoke != nullptr; }

    R operator()(A... args) const {
        return _invoke(const_cast<unsigned char*>(_buf), std::forward<A>(args)...);
    }

    void Reset() noexcept {
        if (_manage) _manage(Op::Destroy, _buf, nullptr);
        _invoke = nullptr;
        _manage = nullptr;
    }

    // Whether a callable of type F would be stored without a heap allocation.
    template <class F>
    static constexpr bool kFitsInline =
        sizeof(F) <= N && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

private:
    enum class Op { Move, Destroy };
    using Invoker = R (*)(void*, A&&...);
    using Manager = void (*)(Op, void* self, void* from);

    template <class D>
    static R InvokeInline(void* p, A&&... args) {
        return std::invoke(*static_cast<D*>(p), std::forward<A>(args)...);
    }
    template <class D>
    static R InvokeHeap(void* p, A&&... args) {
        return std::invoke(**static_cast<D**>(p), std::forward<A>(args)...);
    }
    template <class D>
    static void ManageInline(Op op, void* self, void* from) {
        if (op == Op::Move) {
            ::new (self) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        } else {
            static_cast<D*>(self)->~D();
        }
    }
    template <class D>
    static void ManageHeap(Op op, void* self, void* from) {
        if (op == Op::Move)
            *static_cast<D**>(self) = *static_cast<D**>(from);
        else
            delete *static_cast<D**>(self);
    }

    void MoveFrom(SmallFunction& o) noexcept {
        if (!o._manage) return;
        o._manage(Op::Move, _buf, o._buf);
        _invoke = o._invoke;
        _manage = o._manage;
        o._invoke = nullptr;
        o._manage = nullptr;
    }

    alignas(std::max_align_t) unsigned char _buf[N];
    Invoker _invoke = nullptr;
    Manager _manage = nullptr;
};

}  // namespace engine
