#pragma once
// MorviTransform::Brown::BandageItemBrown: the Brown level's two-wound bandage. It is the
// BandageItem shape (Init subscribes pick-up and drop; on each physics step while held the top
// wound, then the bottom one, acts once: wound hidden, bandage hidden and put back home) with the
// level's own differences:
//   - home is _rectItem's anchored position with Z 0;
//   - at a cover _soundBandage plays, WoundTop / WoundBottom is raised, the character plays the
//     bandage animation once with its idle queued looped, and each "sound" event of the bandage
//     animation plays _soundBandage again;
//   - the check starts when the bandage animation completes: count + 1, vibration 100 ms, 1.0 s,
//     then OnDoneStep (two wounds) or the bandage back on screen taking the pointer again;
//   - the pick-up and drop listeners go when the component is disabled.
//
//   order          first wound: animation, idle     second wound: animation, idle
//   top first      "bandage3", "idle8"               bottom: "bandage4", "idle9"
//   bottom first   "bandage", "idle7"                top: "bandage2", "idle9"

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/companion/BandageItem.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Brown {

class BandageItemBrown : public BandageItem {
    ENGINE_COMPONENT(BandageItemBrown, "MorviTransform.Brown.BandageItemBrown")
public:
    BandageItemBrown();

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        BandageItem::DeclarePlays(plays);
        plays.Events({"sound"});
    }
    void OnDisable() override;

    void Init();

protected:
    void CheckPlayAniBandage(bool isTop) override;

private:
    engine::Task AfterBandage();

    engine::Ref<MorviSound> _soundBandage;
};

}  // namespace MorviTransform::Brown
