/*
 * Loads a scene by name as a coroutine: it starts the load, waits until the operation reports
 * done, then runs the callback if one was given.
 */
#include "game/framework/SceneUtils.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Framework {

engine::Task SceneUtils::CRLoadSceneAsync(const engine::Object* owner, std::string sceneName, bool isAdditive,
                                          bool setActive, std::function<void()> onLoadSceneCompleted) {
    // An empty name skips the engine call and shares the null path below, which ends without
    // calling onLoadSceneCompleted.
    auto op = sceneName.empty() ? nullptr : engine::World::Get().LoadSceneAsync(sceneName);
    if (!op) {
        engine::Log::Error("Invalid sceneName: " + sceneName);
        co_return;
    }
    if (isAdditive)
        engine::Log::Warn("SceneUtils: additive loads are not available; " + sceneName + " loads alone");
    (void)setActive;  // the loaded scene is always the active one
    co_await engine::WaitUntil(owner, [op] { return op->isDone(); });
    if (onLoadSceneCompleted) onLoadSceneCompleted();
}

}  // namespace Framework
