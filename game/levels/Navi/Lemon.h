#pragma once
// MorviTransform::Navi::LemonStep::Lemon: the lemon the bird carries. Its state (InBird, Drop,
// DropDone, Eaten) is read and written through State; every change raises OnChangeState.
// _tfLemonHolderInBird is the leg it hangs from.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Navi::LemonStep {

enum class LemonState { InBird = 0, Drop = 1, DropDone = 2, Eaten = 3 };

class Lemon : public engine::Component {
    ENGINE_COMPONENT(Lemon, "MorviTransform.Navi.LemonStep.Lemon")
public:
    std::function<void(LemonState)> OnChangeState;

    void Fields(engine::FieldVisitor& v) override;

    engine::RectTransform* RectLemonDetect() const { return _rectLemonDetect.Get(); }
    LemonState State() const { return _state; }
    void State(LemonState state);
    engine::RectTransform* TfLemonHolderInBird() const { return _tfLemonHolderInBird.Get(); }
    void SetHolder(engine::RectTransform* holder) { _tfLemonHolderInBird = holder; }

private:
    engine::Ref<engine::RectTransform> _rectLemonDetect;
    engine::Ref<engine::RectTransform> _tfLemonHolderInBird;
    LemonState _state = LemonState::InBird;
};

}  // namespace MorviTransform::Navi::LemonStep

ENGINE_ENUM(MorviTransform::Navi::LemonStep::LemonState, {"InBird", 0}, {"Drop", 1}, {"DropDone", 2},
            {"Eaten", 3});
