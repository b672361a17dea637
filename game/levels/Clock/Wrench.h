#pragma once
// Wrench: the Clock level's second tool (the trigger-tool shape on one target, the mouth). Picked
// up, the character loops "eat1" (mouth open, waiting); dropped, "idle". Every frame while the
// pointer is held and the wrench overlaps the mouth, the wrench and the mouth hide and OnInterac
// runs: "eat2" once ("eat" plays _eatSound, "burp" _burpSound), then "idle" loops and 0.5 s later
// OnDoneStep2 is raised. The wrench hides while it is held, so no drop follows and nothing sets
// "idle" over "eat2". Dropped away from the mouth it glides home and can be tried again.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/task/Task.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

class Wrench : public TriggerTool, public CharacterPlays {
    ENGINE_COMPONENT(Wrench, "Wrench")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterClock.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"eat1", "eat2", "idle"}).Events({"eat", "burp"});
    }

    static constexpr float kDoneDelay = 0.5f;

    engine::EventList<> OnDoneStep2;

    void Fields(engine::FieldVisitor& v) override;
    void OnPickItem() override;
    void OnDropItem() override;
    void OnInterac();

protected:
    void OnTrigger(int index) override;

private:
    engine::Task DoneRoutine();

    engine::Ref<engine::SkeletonView> _characterClock;
    engine::Ref<MorviSound> _eatSound;
    engine::Ref<MorviSound> _burpSound;
};
