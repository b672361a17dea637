#include "game/shell/flow/TestScene.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(TestScene)

void TestScene::Start() {
    engine::Animator* anim = _smokeAnimation.Get();
    if (!anim) return;
    // A clip animation plays its own (default) clip.
    if (!anim->DefaultState().empty()) anim->Play(anim->DefaultState());
}
