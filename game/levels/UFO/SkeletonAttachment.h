#pragma once
// MorviTransform::UFO::SkeletonAttachment: a picture that stands in for an attachment of the
// character's skeleton until an animation takes it: the trash pieces are pictures on top of the
// character (the crowbar's targets), and each hides when one of its animations ("crowbar",
// "crowbar2", "crowbar3") starts on track 0, where the skeleton's own slot shows the piece flying
// off. It never changes the skeleton and nothing in the steps reads it.

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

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
