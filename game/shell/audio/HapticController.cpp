/*
 * Bridges an event to a delayed vibration: the event method starts a task and returns at once, and
 * the task waits, then asks the vibration manager.
 */
#include "game/shell/audio/HapticController.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/VibrationManager.h"

ENGINE_REGISTER_COMPONENT(MorviTransform::Haptic::HapticController)

namespace MorviTransform::Haptic {

void HapticController::Fields(engine::FieldVisitor& v) {
    v.Method("OnPlayHaptic", &HapticController::OnPlayHaptic);
}

void HapticController::OnPlayHaptic(float delay) {
    engine::StartTask(this, PlayHaptic(delay));
}

engine::Task HapticController::PlayHaptic(float delay) {
    co_await FrameWaitHelpers::Wait(this, delay);
    // The manager is looked up after the wait, so its switch counts as it stands then, not at the
    // request.
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
}

}  // namespace MorviTransform::Haptic
