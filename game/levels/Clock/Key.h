#pragma once
// MorviTransform::Clock::Key: the Clock level's last tool (the trigger-tool shape). Picked up it
// tilts to -30 degrees in 0.15 s, dropped back to 0. Every frame while the pointer is held the
// targets are tested in order; the first that overlaps hides with the key and OnInterac runs:
// "key2" once when the claw step's offer was accepted, else "key" ("sound" plays _keySound), a
// 50 ms vibration and _keySound 0.25 s later; when it completes, OnComplete is raised (bound in
// the template to the step's completion). The hidden key never acts again.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Clock {

class Key : public TriggerTool, public CharacterPlays {
    ENGINE_COMPONENT(Key, "MorviTransform.Clock.Key")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterClock.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"key", "key2"}); }

    static constexpr float kSoundDelay = 0.25f;
    static constexpr int kVibration = 50;

    engine::EventList<> OnComplete;

    void Fields(engine::FieldVisitor& v) override;
    void OnInterac();

protected:
    void OnTrigger(int index) override;

private:
    engine::Ref<engine::SkeletonView> _characterClock;
    engine::Ref<MorviSound> _keySound;
};

}  // namespace MorviTransform::Clock
