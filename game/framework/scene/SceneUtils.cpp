#include "game/framework/scene/SceneUtils.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Framework {

engine::Task SceneUtils::CRLoadSceneAsync(const engine::Object* owner, std::string sceneName, bool isAdditive,
                                          bool setActive, std::function<void()> onLoadSceneCompleted) {
    auto op = sceneName.empty() ? nullptr : engine::World::Get().LoadSceneAsync(sceneName);
    if (!op) {
        engine::Log::Error("Invalid sceneName: " + sceneName);
        co_return;
    }
    if (isAdditive)
        engine::Log::Warn("SceneUtils: additive loads are not available; " + sceneName + " loads alone");
    (void)setActive;  // the loaded scene is always the active one
    // The predicate holds a plain pointer: `op` lives in this frame until the routine ends (a
    // shared_ptr captured in a co_await temporary was released twice by GCC 12).
    engine::SceneLoadOperation* operation = op.get();
    co_await engine::WaitUntil(owner, [operation] { return operation->isDone(); });
    if (onLoadSceneCompleted) onLoadSceneCompleted();
}

}  // namespace Framework
