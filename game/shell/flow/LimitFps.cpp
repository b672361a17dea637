/*
 * Applies the frame rate settings once, from a field that defaults to 60.
 */
#include "game/shell/flow/LimitFps.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(LimitFps)

void LimitFps::Start() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(_targetFrameRate);
}
