/*
 * Plays a list of animations by letting the completion of each link start the next. PlayChain
 * packs its arguments into one shared Chain, and each completion handler holds a reference to it,
 * so the state outlives the PlayChain call without anyone storing it.
 */
#include "game/core/companion/AnimationChain.h"

#include <memory>

#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace Companion {

using Spine = SpineHelper::SpineHelper;

namespace {

struct Chain {
    engine::SkeletonView* view = nullptr;
    std::vector<std::string> names;
    std::string idle;
    std::function<void()> then;
    const engine::Object* owner = nullptr;
    ChainOptions options;
};

void PlayLink(std::shared_ptr<Chain> chain, std::size_t index) {
    // With two names, indexes 0 and 1 play and index 2 ends the chain. An empty list ends at once,
    // so the idle and the callback run inside the PlayChain call itself.
    if (index >= chain->names.size()) {
        if (!chain->idle.empty()) {
            engine::TrackEntry idle = Spine::SetAnimation(chain->view, chain->idle, true);
            if (chain->options.eventOnIdle && chain->options.onEvent)
                Spine::OnEvent(idle, chain->options.onEvent, chain->owner);
        }
        // Runs after the idle is set, so an animation the callback starts on this view replaces
        // the idle.
        if (chain->then) chain->then();
        return;
    }
    engine::TrackEntry entry = Spine::SetAnimation(chain->view, chain->names[index], false);
    if (chain->options.onEvent) Spine::OnEvent(entry, chain->options.onEvent, chain->owner);
    Spine::OnComplete(
        entry, [chain, index] { PlayLink(chain, index + 1); }, chain->owner);
}

}  // namespace

void PlayChain(engine::SkeletonView* view, std::vector<std::string> names, std::string idle,
               std::function<void()> then, const engine::Object* owner, ChainOptions options) {
    auto chain = std::make_shared<Chain>();
    chain->view = view;
    chain->names = std::move(names);
    chain->idle = std::move(idle);
    chain->then = std::move(then);
    chain->owner = owner;
    chain->options = std::move(options);
    PlayLink(chain, 0);
}

void Vibrate(int milliseconds) {
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(milliseconds);
}

}  // namespace Companion
