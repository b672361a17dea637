#pragma once
// OnMainThread(owner, handler): wraps an SDK callback so that game code only ever runs on the main
// thread. Called on the main thread, the handler runs at once; called from any other thread, the
// call (with copies of its arguments) is handed to the engine dispatcher and runs in its phase of
// the next frame. The owner is held by Ref: when it is gone by then, nothing runs.
//
//     Sdk::Max().SetInterstitialEvents({.OnAdLoaded = OnMainThread(this, [](AdsManager& m,
//         const std::string& unit, const platform::MaxAdInfo& info) { m.OnInterstitialLoaded(); })});

#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/time/Dispatcher.h"

template <class T, class F>
auto OnMainThread(T* owner, F handler) {
    return [self = engine::Ref<T>(owner), handler = std::move(handler)](const auto&... args) {
        auto run = [self, handler, saved = std::make_tuple(std::decay_t<decltype(args)>(args)...)]() {
            T* o = self.Get();
            if (!o) return;
            std::apply([&](const auto&... a) { handler(*o, a...); }, saved);
        };
        if (engine::Dispatcher::IsMainThread())
            run();
        else
            engine::Dispatcher::Post(std::move(run));
    };
}
