#pragma once
// MorviTransform::Thanos::Comb: the comb of the Thanos level's last step, combing the three hair
// strands in their order (the sequenced-hits shape, N = 3). Differences from the pliers:
//   hit       not draggable, hidden and put back at _initPosition; the current target's hand
//             hides; the pull below (no event list of its own).
//   pull      "hair1".."hair3" once; _soundComb when it starts; its "sound" event plays
//             _sparkleSound with 50 ms of vibration. The offer flag (Step4MaskEye::IsClickAds) is
//             read when the pull starts.
//   pulled    draggable again; count + 1; "idle" + (old count + 6) looped with the offer accepted
//             ("idle6".."idle8"), else + 9 ("idle9".."idle11"); then MoveComb while strands remain,
//             else OnDoneStep.
//   MoveComb  the pull flag cleared, the move tween killed, the comb shown and moved to
//             _movePosition in 0.8 s (OutSine); on arrival the current target's hand shows.
// The comb's first MoveComb runs when it starts (when step 5's group first shows): it slides in
// from its rest place off screen.

#include <vector>

#include "engine/base/Ref.h"
#include "game/core/companion/SequencedHits.h"
#include "game/core/hands/DragTutorialHandCustom.h"

namespace MorviTransform::Thanos {

class Comb : public SequencedHits {
    ENGINE_COMPONENT(Comb, "MorviTransform.Thanos.Comb")
public:
    static constexpr int kStrands = 3;
    static constexpr float kCombMoveDuration = 0.8f;
    static constexpr int kCombVibration = 50;
    static constexpr int kIdleWithOffer = 6;
    static constexpr int kIdleWithoutOffer = 9;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void MoveComb();

    void DeclarePlays(SkeletonPlays& plays) const override;

protected:
    void OnHit(int index) override;
    void OnPullComplete() override;

private:
    void PlayHair(int index);
    void ShowHand(int index, bool show);

    std::vector<engine::Ref<DragTutorialHandCustom>> _listTutorial;
    engine::Ref<MorviSound> _soundComb;
    engine::Ref<MorviSound> _sparkleSound;
    bool _pullWithOffer = false;
    bool _started = false;
};

}  // namespace MorviTransform::Thanos
