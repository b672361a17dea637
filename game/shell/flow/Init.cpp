/*
 * Brings in the next scene from a routine that is started once, when the object starts.
 */
#include "game/shell/flow/Init.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Init)

void Init::Start() {
    engine::StartTask(this, LoadLoadingScene());
}

engine::Task Init::LoadLoadingScene() {
    std::shared_ptr<engine::SceneLoadOperation> op = engine::World::Get().LoadSceneAsync("Loading");
    if (!op) {
        engine::Log::Error("NO SCENE FOUND!");
        co_return;
    }
    // Loading can proceed during the wait while the swap is held back, so the wait sets a minimum
    // time for the current scene.
    op->allowSceneActivation = false;
    co_await FrameWaitHelpers::Wait(this, 0.8f);
    op->allowSceneActivation = true;
}
