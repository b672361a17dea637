/*
 * Starts the animation on the shared character and hooks its track entry: sound events drive sound
 * and vibration, while completion starts a delayed task that raises OnComplete.
 */
#include "game/core/anim/AfterShowMaze.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/VibrationManager.h"

ENGINE_REGISTER_COMPONENT(AfterShowMaze)

void AfterShowMaze::Play() {
    engine::TrackEntry entry = PlayOnCharacter([this] { engine::StartTask(this, RaiseCompleteLater()); });
    if (!entry) return;
    entry->Event.Add(
        [this](engine::TrackEntry, const engine::EventData& e) {
            if (e.name != kSoundEvent) return;
            if (PlayNextSound()) VibrationManager::Instance()->Vibrate(kSoundVibration);
        },
        this);
}

// With a looped animation each cycle's completion starts its own wait.
engine::Task AfterShowMaze::RaiseCompleteLater() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    OnComplete.Invoke();
}
