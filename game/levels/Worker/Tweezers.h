#pragma once
// MorviTransform::Worker::Tweezers: the tweezers of the Worker level's second step, pulling five
// needles in their order (the sequenced-hits shape). Its own differences:
//   first pick-up   once per level object: "needle1" once, then "idle3" looped
//   pull            "needle2".."needle6" (target n plays "needle" + (n + 2)); "sound" plays
//                   _soundNeedle, "sound2" _click05, each with 100 ms of vibration; _drag plays
//                   when the pull starts
//   pulled          draggable again; the count goes up; "idle4".."idle8" loops (old count + 4);
//                   while needles remain the next hint shows and the tweezers slide back to
//                   _movePosition in 0.8 s (OutSine), the hint shown again on arrival; after the
//                   fifth, OnDoneStep
// A hit raises no event of its own.

#include "game/core/companion/SequencedHits.h"

namespace MorviTransform::Worker {

class Tweezers : public SequencedHits {
    ENGINE_COMPONENT(Tweezers, "MorviTransform.Worker.Tweezers")
public:
    static constexpr float kWorkerMoveDuration = 0.8f;
    static constexpr int kPullOffset = 2;  // target n plays "needle" + (n + 2)
    static constexpr int kIdleOffset = 4;  // after a pull, "idle" + (old count + 4)

    Tweezers();
    void Fields(engine::FieldVisitor& v) override;
    // Its own pulls and idles (offset from the base's) and the tray it opens with.
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Awake() override;

    bool IsMoveTray() const { return _isMoveTray; }

protected:
    std::string PullAnimation(int index) const override;
    void OnPullEvent(const std::string& name) override;
    void OnPullComplete() override;

private:
    void OnClickItem();

    engine::Ref<MorviSound> _soundNeedle;
    engine::Ref<MorviSound> _click05;
    bool _isMoveTray = false;
};

}  // namespace MorviTransform::Worker
