#pragma once
// AnimationChain: the reaction shape of the companion-controller levels. Each name plays once on
// track 0 of the view, the next starting when the previous one completes; after the last the idle
// loops (when given) and `then` runs (when given). `onEvent` hears the named events of every link
// (and of the idle when eventOnIdle). Handlers are bound to `owner`: destroying it stops the chain.
// A name the skeleton lacks gives no entry: the runtime logs it and the chain stops there.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Object.h"

namespace Companion {

struct ChainOptions {
    std::function<void(const std::string&)> onEvent;
    bool eventOnIdle = false;
};

void PlayChain(engine::SkeletonView* view, std::vector<std::string> names, std::string idle,
               std::function<void()> then, const engine::Object* owner, ChainOptions options = {});

// A VibrationManager vibration when the manager exists.
void Vibrate(int milliseconds);

}  // namespace Companion
