#pragma once
// MorviTransform::Mint::Fire: the fire the extinguisher puts out. Each DoSmaller is one physics
// step of spraying: the progress grows by the fixed step and the flame shrinks uniformly to
// 1 - progress / 3. Progress never falls while the spray is away; at 3 s of spraying in all the
// progress becomes -1, the fire's object hides for good and TurnOff is raised once.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Mint {

class Fire : public engine::Component {
    ENGINE_COMPONENT(Fire, "MorviTransform.Mint.Fire")
public:
    static constexpr float kBurnDuration = 3.0f;

    engine::Event<> TurnOff;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void DoSmaller();

    engine::RectTransform* HitZone() const { return _hitZone.Get(); }
    float CurrentProgress() const { return _currentProgress; }

private:
    engine::Ref<engine::RectTransform> _hitZone;
    engine::Ref<engine::RectTransform> _fire;  // the flame picture
    float _currentProgress = 0;
};

}  // namespace MorviTransform::Mint
