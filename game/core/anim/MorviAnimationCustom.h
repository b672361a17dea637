#pragma once
// MorviAnimationCustom: plays an animation on a skeleton view of its own (not the level
// character). Two configurable event names each play a fixed sound followed by a 50 ms vibration;
// the sounds are not used up, so every matching event plays again. When both names are equal, one
// event plays both sounds and vibrates twice. OnComplete is raised at every completion.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

class MorviAnimationCustom : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(MorviAnimationCustom, "MorviAnimationCustom")
public:
    // Checked only when its view is the level's character. A name set at run time through
    // SetAnimationName is not known here.
    const engine::SkeletonView* PlaysOn() const override { return _character.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animation(_animationName.name); }
    static constexpr int kSoundVibration = 50;

    engine::EventList<> OnComplete;

    void Fields(engine::FieldVisitor& v) override;

    virtual void Play();
    void SetAnimationName(const std::string& newName) { _animationName = newName; }

private:
    void OnAnimationEvent(const std::string& name);

    engine::Ref<engine::SkeletonView> _character;
    engine::AnimationName _animationName;
    bool _isPlayKeySound1 = true;
    bool _isPlayKeySound2 = true;
    std::string _keySound1 = "sound";
    std::string _keySound2 = "sound2";
    engine::Ref<MorviSound> _soundKey1;
    engine::Ref<MorviSound> _soundKey2;
    bool _loop = false;
};
