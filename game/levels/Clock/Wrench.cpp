/*
 * Feeds the wrench to the character: picking up and dropping switch between two loops, and a hit
 * on the target leads from OnTrigger through OnInterac to DoneRoutine. Each stage starts from the
 * end of the one before, so OnDoneStep2 is raised only after "eat2" has ended and the delay has
 * passed.
 */
#include "game/levels/Clock/Wrench.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Wrench)

using Spine = SpineHelper::SpineHelper;

void Wrench::Fields(engine::FieldVisitor& v) {
    TriggerTool::Fields(v);
    v.Field("OnDoneStep2", OnDoneStep2);
    v.Field("_characterClock", _characterClock);
    v.Field("_uiDragAndDropItem", _dragItem);
    v.Field("_eatSound", _eatSound);
    v.Field("_burpSound", _burpSound);
}

void Wrench::OnPickItem() {
    Spine::SetAnimation(_characterClock.Get(), "eat1", true);
}

void Wrench::OnDropItem() {
    Spine::SetAnimation(_characterClock.Get(), "idle", true);
}

void Wrench::OnTrigger(int) {
    OnInterac();
}

void Wrench::OnInterac() {
    engine::TrackEntry entry = Spine::SetAnimation(_characterClock.Get(), "eat2", false);
    // The callbacks belong to this "eat2" entry, so the loops set elsewhere do not trigger them.
    Spine::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name == "eat" && _eatSound) _eatSound->Play();
            if (name == "burp" && _burpSound) _burpSound->Play();
        },
        this);
    Spine::OnComplete(
        entry, [this] { engine::StartTask(this, DoneRoutine()); }, this);
}

engine::Task Wrench::DoneRoutine() {
    // The loop is set before the wait, so the character keeps moving during the 0.5 s.
    Spine::SetAnimation(_characterClock.Get(), "idle", true);
    co_await FrameWaitHelpers::Wait(this, kDoneDelay);
    OnDoneStep2.Invoke();
}
