#pragma once
// MorviTransform::UFO::SkeletonAttachment: a picture that stands in for an attachment of the
// character's skeleton. The placeholder skeleton draws a labelled box only, so parts that the
// character's own animations take away (the trash pieces pried off by "crowbar", "crowbar2",
// "crowbar3") are pictures on top of it; each hides when one of its animations starts on track 0
// of the character. It never changes the skeleton and nothing in the steps reads it.

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/base/Ref.h"

namespace MorviTransform::UFO {

class SkeletonAttachment : public engine::Component {
    ENGINE_COMPONENT(SkeletonAttachment, "MorviTransform.UFO.SkeletonAttachment")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimationStart(engine::TrackEntry entry);

    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    std::vector<std::string> _hideOnAnimations;
    engine::EventToken _token = 0;
    engine::Ref<engine::SkeletonView> _subscribed;
};

}  // namespace MorviTransform::UFO
