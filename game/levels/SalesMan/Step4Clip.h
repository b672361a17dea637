#pragma once
// Step4Clip: the SalesMan level's two hanging clips, pulled in either order. Play shows its group;
// the clips' interaction lists call OnInteracHangingClipLeft / Right (template wiring). Each handler
// first hides its own hint. A clip acts once.
//   first  left: "hanging_clip3", then "idle7" loops;  right: "hanging_clip", then "idle6" loops;
//          the other clip's canvas group blocks raycasts again. "sound": _click01, 50 ms.
//   second left: "hanging_clip2"; right: "hanging_clip4"; then the other clip's canvas group
//          blocks raycasts again, "idle8" loops, the group hides, the step completes and
//          OnCompleteStep4 is raised. "sound": _click01, 50 ms, and _stretchSound 0.6 s later;
//          "sound2": _keysound2, 50 ms.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/shell/audio/MorviSound.h"

class Step4Clip : public MorviStepCustom {
    ENGINE_COMPONENT(Step4Clip, "Step4Clip")
public:
    static constexpr int kVibration = 50;
    static constexpr float kStretchDelay = 0.6f;

    engine::EventList<> OnCompleteStep4;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnInteracHangingClipLeft();
    void OnInteracHangingClipRight();

private:
    // Pulls one clip: `first` / `second` are its animations, `idle` its loop when it is first,
    // `hint` its hint and `other` the other clip's canvas group.
    void Pull(bool& pulled, const std::string& first, const std::string& idle, const std::string& second,
              engine::Ref<engine::Node>& hint, engine::Ref<engine::CanvasGroup>& other);
    void OnFirstEvent(const std::string& name);
    void OnSecondEvent(const std::string& name);
    engine::Task StretchLater();

    engine::Ref<engine::SkeletonView> _characterSales;
    engine::Ref<engine::CanvasGroup> _hangingClipLeft;
    engine::Ref<engine::CanvasGroup> _hangingClipRight;
    engine::Ref<engine::Node> _tutorialLeft;
    engine::Ref<engine::Node> _tutorialRight;
    engine::Ref<MorviSound> _click01;
    engine::Ref<MorviSound> _keysound2;
    engine::Ref<MorviSound> _stretchSound;
    bool _isFirst = false;
    bool _isLeftPulled = false;
    bool _isRightPulled = false;
};
