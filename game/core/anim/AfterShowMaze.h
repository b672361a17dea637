#pragma once
// AfterShowMaze: the closing animation after a maze. Like MorviAnimationWithSound, each "sound"
// event plays the next sound of the list, and each sound played also vibrates 50 ms (nothing once
// the list is empty, no vibration either). OnComplete is raised 0.5 s (game time) after the
// animation completes; destroying the component during that wait cancels it.

#include "engine/task/Task.h"
#include "game/core/anim/MorviAnimationWithSound.h"

class AfterShowMaze : public MorviAnimationWithSound {
    ENGINE_COMPONENT(AfterShowMaze, "AfterShowMaze")
public:
    static constexpr float kCompleteDelay = 0.5f;
    static constexpr int kSoundVibration = 50;

    void Play() override;

private:
    engine::Task RaiseCompleteLater();
};
